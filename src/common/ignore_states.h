#pragma once
// Ignore states: one byte per word index and lexicon mode.
#include <array>
#include <cstdint>
#include <string>

namespace vx {

struct ProgramState;

inline constexpr int kIgnoreArraySize = 2510;

enum IgnoreState : std::uint8_t {
    kNeverIgnore = 0,
    kIgnoreExpedited = 1,
    kAlwaysIgnore = 9,
    kUserNeverIgnore = 4,
    kUserIgnoreExpedited = 5,
    kUserAlwaysIgnore = 13,
};
inline constexpr std::uint8_t kCheckBit = 1;
inline constexpr std::uint8_t kUserBit = 4;
inline constexpr std::uint8_t kRedXBit = 8;

enum SearchMode : int { kExpedited = 0, kExtended = 1 };

// Whether a word of this state is searched in the search mode.
inline bool Passes_Search_Test(std::uint8_t state, int searchMode)
{
    return searchMode == kExtended ? state < 6 : (state == 0 || state == 4);
}

struct IgnoreStates {
    std::array<std::uint8_t, kIgnoreArraySize> bytes{};
    int alwaysCount = 0;     // red X
    int expeditedCount = 0;  // check mark without red X
    int neverCount = 0;
};

inline constexpr int kFirstMode = 1;
inline constexpr int kLastActiveMode = 8;
inline constexpr int kModeCount = 10;  // 9 and 10: default copies of 1 and 2

inline constexpr const char* kCurrentSearchFile = "Current_Search_Checkmark_Status.dat";
inline constexpr const char* kModeNamesFile = "Coverage_File_Names.dat";
inline constexpr int kModeNamesSize = 200;
inline constexpr int kModeNameSlot = 20;

// File names of the lexicon modes' coverage files (1 to 8, and 9 and 10 for
// the default copies of modes 1 and 2); empty outside 1 to 10.
std::string Coverage_File_Name(int mode);
std::string Coverage_File_Path(const ProgramState& st, int mode);
std::string Current_Search_Path(const ProgramState& st);
std::string Program_Parameters_Path(const ProgramState& st);
// Whether the mode's coverage file exists and holds at least 2510 bytes.
bool Coverage_File_Usable(const ProgramState& st, int mode);

// Direction 1 writes the array (2510 bytes) to the current-search file and
// then the program parameters (51 bytes); direction 0 reads both. Pushes
// module 23. 0 or the block routine's code (-101 for another direction).
int Transfer_Checkmark_Data(ProgramState& st, int direction);

// Recounts Always Ignore (bit 3), Ignore on Expedited Search (bit 0 without
// bit 3) and Never Ignore over the word count.
void Count_Ignore_States(ProgramState& st);

// True when the counts leave no word to search in the search mode: every word
// is Always Ignore, or (Expedited) every word is ignored with a check mark or
// a red X. Seek, Scan and the command line refuse such a search.
bool Lexicon_Mode_Inoperable(const ProgramState& st);

// Gives word `index` the state (0, 1 or 9; the word's user-word bit is kept)
// in the active lexicon mode, as a box of the search configuration sets it,
// recounts and saves the active mode's states. 0, or -113 for an index
// without a word (kBadWordIndex).
int Set_Ignore_State(ProgramState& st, int index, std::uint8_t state);

// Saves the array and copies the current-search file over mode n's coverage
// file (n 1 to 10). A failed save goes to the fatal error box. 0 or
// kBadModeNumber.
int Save_Coverage(ProgramState& st, int n);
// Copies mode n's coverage file over the current-search file and loads it (a
// failed load goes to the fatal error box). A missing or short coverage file
// changes nothing and gives kCoverageFileUnusable; kBadModeNumber outside 1..10.
int Retrieve_Coverage(ProgramState& st, int n);
// Keeps the previous mode's states in its coverage file and makes the active
// mode's coverage file the current-search file (modes 1 to 8). A missing or
// short coverage file of the active mode is not copied.
void Switch_Coverage(ProgramState& st);

enum ShiftKind : int { kShiftInsert = 1, kShiftDelete = 2 };
// Applies an insert (kind 1: bytes start..start+length-1 move one higher and
// byte start becomes 4) or a delete (kind 2: byte i takes byte i+1 for i from
// start to end-1) to the stored states of every mode but the active one, the
// default copies included, after saving the active mode's (already shifted)
// array to its coverage file. A mode whose coverage file is missing or short
// is left alone, never filled with another mode's states. All files change
// together; 0 or the commit's code.
int Shift_Coverage(ProgramState& st, int kind, int end, int length, int start);

// The states of an inserted word p (word count already raised) or a deleted
// word d (word count already lowered): the array is shifted, saved, and every
// other mode's coverage file shifted alike. 0 or the commit's code.
int Make_Room_For_Word(ProgramState& st, int p);
int Close_Gap_For_Word(ProgramState& st, int d);

// Makes mode m (1 to 8) active: the old mode's states go to its coverage file,
// m's are loaded, the counts are redone; also when m is already active (its
// states are then saved and reloaded). Checks first: kBadModeNumber, or
// kCoverageFileUnusable when m's coverage file is missing or short, and then
// nothing has changed. All files change together.
int Activate_Lexicon_Mode(ProgramState& st, int m);

// The lexicon mode names (Coverage_File_Names.dat): 10 slots of 20 bytes,
// slot n the name of mode n (slots 1 to 8 used), NUL-terminated.
struct ModeNames {
    std::array<std::string, kModeCount> names;  // at most 19 characters each
};
int Read_Mode_Names(ProgramState& st, ModeNames& names);         // Transfer_Block codes
int Write_Mode_Names(ProgramState& st, const ModeNames& names);  // Transfer_Block codes

}  // namespace vx

