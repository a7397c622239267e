#pragma once
// Ignore states: one byte per word index and lexicon mode.
#include <array>
#include <cstdint>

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

}  // namespace vx
