/*
 * Points both seams at owned defaults, then builds the module table and empties the trace.
 */
#include "common/program_state.h"

namespace vx {

ProgramState::ProgramState()
    : defaultBoxes_(std::make_unique<StderrMessageBox>()), defaultEnding_(std::make_unique<ImmediateEnding>())
{
    boxes = defaultBoxes_.get();
    ending = defaultEnding_.get();
    Build_Module_Table(*this);
}

}  // namespace vx
