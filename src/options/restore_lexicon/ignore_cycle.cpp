// No Qt here: ModeNames has a member that Qt's keyword macros would hide.
#include "options/restore_lexicon/ignore_cycle.h"

#include "common/program_state.h"

#include <algorithm>

namespace vx {

// Each state steps through a three-state ring, and the user-word states have a ring of their own,
// so a click never adds or removes the user-word bit. A byte that is in neither ring comes back
// unchanged, so an unknown state stays put under repeated clicks.
std::uint8_t Next_Ignore_State(std::uint8_t state)
{
    switch (state) {
    case kNeverIgnore: return kIgnoreExpedited;
    case kIgnoreExpedited: return kAlwaysIgnore;
    case kAlwaysIgnore: return kNeverIgnore;
    case kUserNeverIgnore: return kUserIgnoreExpedited;
    case kUserIgnoreExpedited: return kUserAlwaysIgnore;
    case kUserAlwaysIgnore: return kUserNeverIgnore;
    default: return state;
    }
}

// An unknown filter number shows nothing. A byte with both the check and red-X bits counts as
// red-X for the two Extended filters. Expedited Ignored shows always-ignored words as well as
// checked ones.
bool Filter_Shows(int filter, std::uint8_t state)
{
    const bool redX = state & kRedXBit;
    const bool checked = state & kCheckBit;
    switch (filter) {
    case kShowAllWords: return true;
    case kShowExtendedFound: return !redX;
    case kShowExtendedIgnored: return redX;
    case kShowExpeditedFound: return !checked && !redX;
    case kShowExpeditedIgnored: return checked || redX;
    case kShowUserWords: return (state & kUserBit) != 0;
    default: return false;
    }
}

std::vector<FilteredEntry> Build_Filtered_Entries(const ProgramState& st, int filter)
{
    std::vector<FilteredEntry> entries;
    // Only the first kIgnoreArraySize words have a state byte, so a larger lexicon is cut to that
    // many. Each entry keeps its word-table index, so an edit on a filtered row can find its byte
    // again.
    const int words = std::min<int>(st.lexicon.wordCount(), kIgnoreArraySize);
    for (int i = 0; i < words; ++i) {
        const std::uint8_t state = st.ignore.bytes[static_cast<size_t>(i)];
        if (Filter_Shows(filter, state))
            entries.push_back({state, static_cast<std::uint16_t>(i)});
    }
    return entries;
}

namespace {

int* Count_Of(IgnoreStates& s, std::uint8_t state)
{
    // The red-X bit is tested first, so a byte carrying both bits is counted as Always Ignore. A
    // byte with neither bit has no count of its own, because Never Ignore is derived.
    if (state & kRedXBit)
        return &s.alwaysCount;
    if (state & kCheckBit)
        return &s.expeditedCount;
    return nullptr;
}

}  // namespace

void Move_Ignore_Count(ProgramState& st, std::uint8_t oldState, std::uint8_t newState)
{
    IgnoreStates& s = st.ignore;
    // The decrement stops at zero, so a count that is already wrong cannot go negative. For
    // example, with 100 words, always 10 and expedited 20, moving a word from a check-mark byte to
    // a red-X byte gives expedited 19, always 11 and never 70.
    if (int* count = Count_Of(s, oldState))
        *count = std::max(0, *count - 1);
    if (int* count = Count_Of(s, newState))
        ++*count;
    s.neverCount = st.lexicon.wordCount() - s.alwaysCount - s.expeditedCount;
}

void Apply_Initial_State(ProgramState& st, int chosen)
{
    std::uint8_t base = 0;
    switch (chosen) {
    case kInitialUnmark: base = kNeverIgnore; break;
    case kInitialCheckMark: base = kIgnoreExpedited; break;
    case kInitialRedX: base = kAlwaysIgnore; break;
    default: return;
    }
    const int words = std::min<int>(st.lexicon.wordCount(), kIgnoreArraySize);
    for (int i = 0; i < words; ++i) {
        std::uint8_t& state = st.ignore.bytes[static_cast<size_t>(i)];
        // The user-word bit of each byte is kept and every other bit is replaced.
        state = static_cast<std::uint8_t>(base | (state & kUserBit));
    }
    IgnoreStates& s = st.ignore;
    // All three counts are set outright rather than moved one word at a time, so their old values
    // do not matter.
    s.neverCount = chosen == kInitialUnmark ? words : 0;
    s.expeditedCount = chosen == kInitialCheckMark ? words : 0;
    s.alwaysCount = chosen == kInitialRedX ? words : 0;
}

std::string Mode_Name(const ModeNames& names, int mode)
{
    return mode >= 0 && mode < kModeCount ? names.names[static_cast<size_t>(mode)] : std::string();
}

void Set_Mode_Name(ModeNames& names, int mode, const std::string& name)
{
    // The name is cut to kModeNameSlot - 1 bytes. A mode outside 0 to kModeCount - 1 is ignored
    // here, and Mode_Name returns an empty string for it.
    if (mode >= 0 && mode < kModeCount)
        names.names[static_cast<size_t>(mode)] = name.substr(0, kModeNameSlot - 1);
}

}  // namespace vx
