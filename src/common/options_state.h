#pragma once
// What the options sheet's pages and dialogs keep for the run.
#include <string>

namespace vx {

enum FindResult : int { kFindNotYet = -1, kFindNotFound = 0, kFindFound = 1 };

struct OptionsSheetState {
    // Find Word: the last search's result (-1 also after Done or when the
    // sheet opens) and the word it looked for.
    int findResult = kFindNotYet;
    std::string lastSearchedWord;  // UTF-8, as typed
};

}  // namespace vx
