/*
 * Finds the per-user folders from the XDG variables. A variable is used only when it holds an
 * absolute path; otherwise the fallback is a folder under home (HOME, then the password entry,
 * then /tmp) or the system temporary folder.
 */
#include "platform/user_dirs.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

namespace vx {
namespace {

std::string envOr(const char* name, const std::string& fallback)
{
    const char* value = std::getenv(name);
    // An empty or relative value, such as "config", is ignored.
    if (value && *value == '/')
        return value;
    return fallback;
}

std::string homeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir)
        return pw->pw_dir;
    return "/tmp";
}

}  // namespace

std::string userConfigHome() { return envOr("XDG_CONFIG_HOME", homeFolder() + "/.config"); }
std::string userDataHome() { return envOr("XDG_DATA_HOME", homeFolder() + "/.local/share"); }
std::string userRuntimeDir()
{
    return envOr("XDG_RUNTIME_DIR", std::filesystem::temp_directory_path().string());
}

}  // namespace vx
