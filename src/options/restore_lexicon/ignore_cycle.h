#pragma once
// The ignore-state rules of Configure for Search and Setup Custom Lexicons,
// without windows: the click cycle, the display filters, the counts kept
// without recounting, applying one state to every word, and the mode names.
#include "common/ignore_states.h"
#include "common/search_config_state.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vx {

struct ProgramState;

// The next state of a click: 0 -> 1 -> 9 -> 0 and, keeping the user-word
// bit, 4 -> 5 -> 13 -> 4. Any other byte is returned unchanged.
std::uint8_t Next_Ignore_State(std::uint8_t state);

// Whether a word in this state is shown under the display filter.
bool Filter_Shows(int filter, std::uint8_t state);

// The words the filter shows, in word-table order.
std::vector<FilteredEntry> Build_Filtered_Entries(const ProgramState& st, int filter);

// Moves one word from the count of its old state to that of its new one;
// Never Ignore becomes the word count less the other two.
void Move_Ignore_Count(ProgramState& st, std::uint8_t oldState, std::uint8_t newState);

// The choices of Initialize Ignore States.
enum InitialState : int { kInitialNone = 0, kInitialUnmark = 1, kInitialCheckMark = 2, kInitialRedX = 3 };
// Every word of the active mode takes the chosen state with its own user-word
// bit (unmark 0/4, check mark 1/5, red X 9/13); the counts put every word in
// that state's count. Nothing changes for kInitialNone.
void Apply_Initial_State(ProgramState& st, int chosen);

// The lexicon mode names as stored (cp1252, at most 19 characters).
std::string Mode_Name(const ModeNames& names, int mode);
void Set_Mode_Name(ModeNames& names, int mode, const std::string& name);

}  // namespace vx
