#pragma once
// The display name of the active lexicon mode, kept out of Qt's reach: the
// mode-name record has a member named "slots", which Qt defines as a macro.
#include <string>

namespace vx {

struct ProgramState;

// Read again from the mode names file; empty when it cannot be read (cp1252).
std::string Read_Active_Mode_Name(ProgramState& st);

}  // namespace vx
