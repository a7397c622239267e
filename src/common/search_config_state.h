#pragma once
// What Configure for Search and Setup Custom Lexicons keep for the run: the
// display filter of the word list with its filtered entries, and the row of
// the custom-lexicon names chosen last for renaming.
#include <cstdint>
#include <vector>

namespace vx {

// The display filters, in the order of the drop-down list.
enum DisplayFilter : int {
    kShowAllWords = 0,
    kShowExtendedFound = 1,     // all but Always Ignore
    kShowExtendedIgnored = 2,   // Always Ignore
    kShowExpeditedFound = 3,    // Never Ignore
    kShowExpeditedIgnored = 4,  // Ignore on Expedited Search and Always Ignore
    kShowUserWords = 5,
    kDisplayFilterCount = 6,
};

// One row of a filtered list: the word's state and its word-table position.
struct FilteredEntry {
    std::uint8_t state = 0;
    std::uint16_t position = 0;
};

struct SearchConfigState {
    int displayFilter = kShowAllWords;
    // Set while the list shows a filter other than all words: rows then take
    // their states from the filtered entries.
    bool filterInUse = false;
    std::vector<FilteredEntry> filtered;
    // Row of the custom-lexicon list chosen last (row r is mode r + 3).
    int renameRow = 0;
};

}  // namespace vx
