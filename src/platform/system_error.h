#pragma once
#include <string>

namespace vx {
// The text of the last system error (errno), for the fatal error box.
std::string lastSystemErrorText();
}
