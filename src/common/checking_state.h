#pragma once
// The state of checking a document: the found word and its group, the
// context bookkeeping, the component's arguments and the search results log.
#include "common/run_memory.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vx {

inline constexpr int kSearchLogCapacity = 400;

struct SearchLogEntry {
    std::string word;         // as found in the document, at most 32 characters
    std::uint8_t ignoreState = 0;
    std::int32_t found = 1;
    std::string replacement;  // with its trailing blank, at most 33 characters
    std::uint16_t timesFound = 0;
    std::uint16_t timesReplaced = 0;
};

struct FoundMember {
    std::string word;         // at most 32 characters
    std::string usage;        // at most 102 characters: the blank after the "=", the text, the CR
    std::uint16_t index = 0;  // the member's word index
};

struct CheckingState {
    std::string foundWord;
    std::uint16_t capitalFlag = 0;
    std::vector<FoundMember> foundGroup;  // 0 to 8 members
    int foundIndex = -1;
    std::array<std::uint8_t, 8> rowStates{};  // per-row state table
    std::string previousContext;
    std::uint16_t searchStart = 0;
    std::uint16_t foundWordStart = 0;
    std::int32_t contextCursor = 0;
    std::int32_t savedCursor = 0;
    std::int32_t documentPosition = 0;
    std::int16_t wordStatus = 0;
    std::int16_t contextStatus = 0;
    bool firstContext = false;
    std::vector<SearchLogEntry> log;  // at most kSearchLogCapacity entries
    bool foundWordLogged = false;     // the last found word has the log's last entry

    // Replacement (Change Word and New Text).
    std::string candidate;  // cp1252: an alternative word or the New Text entry
    bool candidateChosen = false;
    std::string replacementText = "01234567890123456789";  // cp1252: last text sent, with its blank

    // Ignore All, undo and the document's apostrophes, for this run of this document.
    RunMemory run;
};

}  // namespace vx
