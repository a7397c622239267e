/*
 * Turns errno into its strerror text; an errno of 0 gives a fixed success message instead.
 */
#include "platform/system_error.h"

#include <cerrno>
#include <cstring>

namespace vx {
std::string lastSystemErrorText()
{
    const int code = errno;
    if (code == 0)
        return "The operation completed successfully.";
    return std::strerror(code);
}
}  // namespace vx
