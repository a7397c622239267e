// verbatrix-install: lays out the per-user program folder and writes the
// registry file that names it.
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
              "Lays out the Verbatrix program folder (default: $XDG_DATA_HOME/verbatrix) and writes\n"
              "the registry file. Your lexicon and settings are kept when they already exist.");
}

}  // namespace

int main(int argc, char* argv[])
{
    std::string folder = vx::userDataHome() + "/verbatrix";
    std::string source = VX_DEFAULT_STAGE_DIR;
    std::string registry = vx::RegistryFile::defaultPath();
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
    const vx::InstallResult result = vx::Install_Program_Folder(source, folder, registry);
    if (!result.ok) {
        std::fprintf(stderr, "verbatrix-install: %s\n", result.error.c_str());
        return 1;
    }
    std::printf("Verbatrix installed in %s (%d files written, %d of your files kept)\n", folder.c_str(),
                result.filesWritten, result.userFilesKept);
    return 0;
}
