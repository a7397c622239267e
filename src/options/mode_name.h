#pragma once
// The display name of the active lexicon mode.
#include <string>

namespace vx {

struct ProgramState;

// Read again from the mode names file; empty when it cannot be read (cp1252).
std::string Read_Active_Mode_Name(ProgramState& st);

}  // namespace vx
