/*
 * Ends the process at once, after flushing every stdio stream, which _Exit itself skips.
 */
#include "platform/process_ending.h"

#include <cstdio>
#include <cstdlib>

namespace vx {

void ImmediateEnding::end(int status)
{
    std::fflush(nullptr);
    std::_Exit(status);
}

}  // namespace vx
