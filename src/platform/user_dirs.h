#pragma once
// Per-user folders after the XDG base directory rules.
#include <string>

namespace vx {
std::string userConfigHome();   // $XDG_CONFIG_HOME or ~/.config
std::string userDataHome();     // $XDG_DATA_HOME or ~/.local/share
std::string userRuntimeDir();   // $XDG_RUNTIME_DIR or the temporary folder
}
