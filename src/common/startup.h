#pragma once
// The start-up loaders shared by the window and the command line. Each returns
// 0 or the failing routine's code; the window hands a code to the fatal error
// box, the command line reports it and exits.
#include <string>

namespace vx {

struct ProgramState;
class RegistryFile;

// The registry value naming the program folder. -501 when the key is missing;
// a missing value leaves the folder empty.
int Read_Program_Folder(ProgramState& st, const RegistryFile& registry);

// Sets the program folder and the paths derived from it, reading whereis.dat.
// The window's start-up creates a missing whereis.dat; with createLocator
// false a missing one gives -101 instead.
int Resolve_Folders(ProgramState& st, const std::string& programFolder, bool createLocator = true);

// Reads the program options (result ignored; logo option cleared) and the five
// text records in start-up order, pushing module 0 after each record.
int Load_Configuration(ProgramState& st);

// Finishes or discards a change that a crash interrupted, then loads the
// ignore states with the program parameters, copies the parameters into the
// working values (an active mode outside 1 to 8 becomes 1), loads the lexicon
// (preparing it on the first run) and counts the states, pushing module 0
// after each loader. 0 or the first failing code. Finally checks that the
// data files agree: ProgramState::damage names a damaged file.
// The recovery and the first-run preparation run under the exclusive data
// lock; a process holding the lock shared keeps it shared otherwise.
int Load_States_And_Lexicon(ProgramState& st);

}  // namespace vx
