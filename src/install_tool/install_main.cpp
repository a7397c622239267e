// verbatrix-install: lays out the per-user program folder with the programs,
// writes the registry file that names it, links the programs into the user's
// folder of programs, and adds Verbatrix to the desktop's menu. With
// --uninstall it takes all of that away again, keeping the user's lexicon and
// settings unless --purge is given.
#include "common/installation.h"
#include "common/user_installation.h"
#include "platform/registry.h"
#include "platform/user_dirs.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

void usage()
{
    std::puts("Usage: verbatrix-install [--program-folder DIR] [--source DIR] [--registry FILE]\n"
              "                         [--executable FILE | --no-desktop-entry] [--no-links]\n"
              "       verbatrix-install --uninstall [--purge] [--program-folder DIR] [--registry FILE]\n"
              "\n"
              "Installs Verbatrix for you: the program folder (default: $XDG_DATA_HOME/verbatrix) with the\n"
              "programs in its bin/ and the document component in its lib/, the registry file, links to\n"
              "verbatrix, verbatrix-cli and verbatrix-install in ~/.local/bin, the man pages in\n"
              "$XDG_DATA_HOME/man, and a desktop entry and icon under $XDG_DATA_HOME. Your lexicon and\n"
              "settings are kept when they already exist.\n"
              "\n"
              "  --program-folder DIR  where the program folder goes\n"
              "  --source DIR          the installation data (default: the data built beside this installer)\n"
              "  --registry FILE       the registry file (default: $XDG_CONFIG_HOME/verbatrix/registry.ini)\n"
              "  --executable FILE     the program the desktop entry starts (default: the installed verbatrix)\n"
              "  --no-desktop-entry    leave the desktop's menu alone\n"
              "  --no-links            put no links in ~/.local/bin\n"
              "  --uninstall           remove the programs, links, man pages and menu entries; your lexicon\n"
              "                        and settings stay\n"
              "  --purge               with --uninstall: remove your lexicon and settings as well\n"
              "  --version             print the version");
}

std::string absolute(const std::string& path)
{
    std::error_code ec;
    // Any error is dropped, and fs::absolute then returns an empty path. Relative input is
    // resolved against the current folder, and `.` and `..` are folded away.
    std::string out = fs::absolute(path, ec).lexically_normal().string();
    // lexically_normal keeps a trailing separator, so "data/verbatrix/" run from /home/u comes out
    // as "/home/u/data/verbatrix". The size check keeps "/" as it is.
    while (out.size() > 1 && out.back() == '/')
        out.pop_back();
    return out;
}

// The installation data built beside this installer (build/src ->
// build/share/verbatrix, /usr/bin -> /usr/share/verbatrix), else the build's.
std::string defaultSource(const std::string& programDir)
{
    std::error_code ec;
    const fs::path beside = fs::path(programDir).parent_path() / "share/verbatrix";
    // whereis.dat marks real installation data. The emptiness check matters because an empty
    // programDir would turn `beside` into the relative "share/verbatrix", resolved against the
    // current folder.
    if (!programDir.empty() && fs::is_regular_file(beside / "Configurations/whereis.dat", ec))
        return beside.string();
    // Otherwise the folder comes from the VX_DEFAULT_STAGE_DIR macro.
    return VX_DEFAULT_STAGE_DIR;
}

// The registry's program folder, if it names one.
std::optional<std::string> registeredFolder(const std::string& registryPath)
{
    vx::RegistryFile registry(registryPath);
    // A registry that does not load gives no folder, so the caller's fallback applies.
    if (!registry.load())
        return std::nullopt;
    auto folder = registry.value(vx::kProgramFolderKey, vx::kProgramFolderValue);
    // An empty value counts as no folder, for the same reason.
    if (folder && folder->empty())
        return std::nullopt;
    return folder;
}

int uninstall(const std::string& folder, const std::string& registry, bool purge)
{
    const vx::UninstallResult r =
        vx::Uninstall_For_User(folder, registry, vx::User_Program_Links_Dir(), vx::User_Manual_Dir(), purge);
    // Whatever was removed is reported even when the uninstall then fails, so the user sees how
    // far it got.
    for (const std::string& removed : r.removed)
        std::printf("Removed %s\n", removed.c_str());
    if (!r.ok) {
        std::fprintf(stderr, "verbatrix-install: %s\n", r.error.c_str());
        return 1;
    }
    std::puts(purge ? "Verbatrix is uninstalled; your lexicon and settings are removed too."
                    : "Verbatrix is uninstalled; your lexicon and settings are kept (--purge removes them).");
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Used both to find the installation data and to recognise a system installation this
    // installer runs from.
    const std::string programDir = vx::Running_Program_Dir();
    std::optional<std::string> folder;
    std::string source;
    std::string registry = vx::RegistryFile::defaultPath();
    std::string executable;
    bool desktopEntry = true, links = true, remove = false, purge = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Consumes the next argument as the option's value. A missing value ends the program with
        // status 2, like every other usage error. A repeated option keeps its last value.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "verbatrix-install: %s needs a value\n", arg.c_str());
                std::exit(2);
            }
            out = argv[++i];
        };
        if (arg == "--program-folder")
            value(folder.emplace());
        else if (arg == "--source")
            value(source);
        else if (arg == "--registry")
            value(registry);
        else if (arg == "--executable")
            value(executable);
        else if (arg == "--no-desktop-entry")
            desktopEntry = false;
        else if (arg == "--no-links")
            links = false;
        else if (arg == "--uninstall")
            remove = true;
        else if (arg == "--purge")
            purge = true;
        else if (arg == "--version") {
            std::puts("verbatrix-install " VX_VERSION);
            return 0;
        } else if (arg == "-h" || arg == "--help") {
            usage();
            return 0;
        } else {
            std::fprintf(stderr, "verbatrix-install: unknown argument %s\n", arg.c_str());
            usage();
            return 2;
        }
    }
    if (purge && !remove) {
        std::fputs("verbatrix-install: --purge goes with --uninstall\n", stderr);
        return 2;
    }
    // Picks the folder to remove: --program-folder if given, else the folder the registry names,
    // else $XDG_DATA_HOME/verbatrix.
    if (remove)
        return uninstall(absolute(folder.value_or(registeredFolder(registry).value_or(vx::userDataHome() + "/verbatrix"))),
                         registry, purge);

    vx::UserInstallRequest request;
    // Unlike uninstalling, installing ignores what the registry names. Without --program-folder
    // the folder is always $XDG_DATA_HOME/verbatrix.
    request.programFolder = absolute(folder.value_or(vx::userDataHome() + "/verbatrix"));
    request.stageDir = source.empty() ? defaultSource(programDir) : source;
    request.registryPath = registry;
    request.desktopEntry = desktopEntry;
    // When the program runs from a system installation, its component is reused. Any --executable
    // is still recorded, although no desktop entry is written.
    if (const auto system = vx::System_Installation_Around(programDir)) {
        // The system's programs, component, menu entry and man pages serve
        // every user: only the user's program folder is laid out.
        request.component = system->component;
        request.desktopEntry = false;
    } else {
        // Only here are programs, man pages and links requested. The report below keys off these
        // fields, so under a system installation those lines stay silent.
        request.programsDir = programDir;
        request.manDir = vx::User_Manual_Dir();
        if (links)
            request.linkDir = vx::User_Program_Links_Dir();
    }
    if (!executable.empty())
        request.executable = absolute(executable);
    const vx::UserInstallResult result = vx::Install_For_User(request);
    // Warnings are printed before the result is checked, so they show even when the install fails.
    for (const std::string& warning : result.warnings)
        std::fprintf(stderr, "verbatrix-install: %s\n", warning.c_str());
    // Only a failure to lay out the program folder ends with status 1.
    if (!result.folder.ok) {
        std::fprintf(stderr, "verbatrix-install: %s\n", result.folder.error.c_str());
        return 1;
    }
    std::printf("Verbatrix installed in %s (%d files written, %d of your files kept)\n",
                request.programFolder.c_str(), result.folder.filesWritten, result.folder.userFilesKept);
    if (!request.programsDir.empty())
        std::printf("Programs: %s/bin\n", request.programFolder.c_str());
    for (const std::string& link : result.links)
        std::printf("Link: %s\n", link.c_str());
    if (!request.manDir.empty())
        std::printf("Man pages: %s/man1\n", request.manDir.c_str());
    if (!result.folder.desktopEntry.empty())
        std::printf("Desktop entry: %s\nIcon: %s\n", result.folder.desktopEntry.c_str(), result.folder.icon.c_str());
    // linkDir is empty with --no-links or under a system installation, so the PATH advice appears
    // only when links were asked for.
    if (!request.linkDir.empty()) {
        if (result.linkDirOnPath)
            std::printf("%s is on your PATH: verbatrix and verbatrix-cli run from any folder.\n",
                        request.linkDir.c_str());
        else
            std::printf("%s is not on your PATH yet. Add it (for example with\n"
                        "  export PATH=\"%s:$PATH\"\nin ~/.profile) to run verbatrix and verbatrix-cli by name.\n",
                        request.linkDir.c_str(), request.linkDir.c_str());
    }
    return 0;
}
