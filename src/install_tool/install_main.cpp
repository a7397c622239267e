// verbatrix-install: lays out the per-user program folder, writes the
// registry file that names it, and adds Verbatrix to the desktop's menu.
#include "common/installation.h"
#include "platform/registry.h"
#include "platform/user_dirs.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

void usage()
{
    std::puts("Usage: verbatrix-install [--program-folder DIR] [--source DIR] [--registry FILE]\n"
              "                         [--executable FILE | --no-desktop-entry]\n"
              "Lays out the Verbatrix program folder (default: $XDG_DATA_HOME/verbatrix) and writes\n"
              "the registry file. Your lexicon and settings are kept when they already exist.\n"
              "The desktop entry and icon go to $XDG_DATA_HOME/applications and\n"
              "$XDG_DATA_HOME/icons; they start the verbatrix program that sits beside this\n"
              "installer, or the one that --executable names.");
}

// The verbatrix program built beside this installer, if there is one.
std::string executableBesideInstaller()
{
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return {};
    const std::filesystem::path program = self.parent_path() / "verbatrix";
    return std::filesystem::is_regular_file(program, ec) ? program.string() : std::string();
}

}  // namespace

int main(int argc, char* argv[])
{
    std::string folder = vx::userDataHome() + "/verbatrix";
    std::string source = VX_DEFAULT_STAGE_DIR;
    std::string registry = vx::RegistryFile::defaultPath();
    std::string executable;
    bool desktopEntry = true;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "verbatrix-install: %s needs a value\n", arg.c_str());
                std::exit(2);
            }
            out = argv[++i];
        };
        if (arg == "--program-folder")
            value(folder);
        else if (arg == "--source")
            value(source);
        else if (arg == "--registry")
            value(registry);
        else if (arg == "--executable")
            value(executable);
        else if (arg == "--no-desktop-entry")
            desktopEntry = false;
        else if (arg == "-h" || arg == "--help") {
            usage();
            return 0;
        } else {
            std::fprintf(stderr, "verbatrix-install: unknown argument %s\n", arg.c_str());
            usage();
            return 2;
        }
    }
    std::error_code ec;
    folder = std::filesystem::absolute(folder, ec).lexically_normal().string();
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    if (desktopEntry) {
        if (executable.empty())
            executable = executableBesideInstaller();
        else
            executable = std::filesystem::absolute(executable, ec).lexically_normal().string();
        if (executable.empty())
            std::fprintf(stderr, "verbatrix-install: no verbatrix program beside the installer; "
                                 "the desktop entry is not written (use --executable FILE)\n");
    } else {
        executable.clear();
    }
    const vx::InstallResult result = vx::Install_Program_Folder(source, folder, registry, executable);
    if (!result.ok) {
        std::fprintf(stderr, "verbatrix-install: %s\n", result.error.c_str());
        return 1;
    }
    std::printf("Verbatrix installed in %s (%d files written, %d of your files kept)\n", folder.c_str(),
                result.filesWritten, result.userFilesKept);
    if (!result.desktopEntry.empty())
        std::printf("Desktop entry: %s\nIcon: %s\n", result.desktopEntry.c_str(), result.icon.c_str());
    return 0;
}
