/*
 * Returns the active mode's name from the mode names file, or an empty string on a read failure or
 * an out-of-range mode.
 */
#include "options/mode_name.h"

#include "common/program_state.h"

namespace vx {

std::string Read_Active_Mode_Name(ProgramState& st)
{
    ModeNames names;
    if (Read_Mode_Names(st, names) != 0 || st.activeMode < kFirstMode || st.activeMode > kLastActiveMode)
        return {};
    return names.names[static_cast<size_t>(st.activeMode)];
}

}  // namespace vx
