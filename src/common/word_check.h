#pragma once
// The per-word checking step shared by Seek, Scan and the command line: cut
// the document word at its first blank, the length and first-character tests,
// the lookup through the collation index and, on a match, the log entry, the
// found group and the found index. The windows keep only their loop, message
// pumping and display; the command line calls the same step, so the two can
// never disagree.
#include <string>
#include <string_view>

namespace vx {

struct ProgramState;

inline constexpr int kLookupLengthLimit = 30;  // words of 1 to 29 characters are looked up
inline constexpr int kAlternativeSlot = 32;    // characters of an alternative word in the found group
inline constexpr int kUsageSlot = 102;         // characters of a usage in the found group, blank and CR included
inline constexpr char kEllipsis = '\x85';      // "…" in cp1252

// True when the word begins with A-Z, a-z or 0-9. Sets the capital flag to 1
// when it begins with A-Z, else to 0.
bool First_Character_Check(ProgramState& st, std::string_view word);

// The record the search stops at for the cp1252 word, or -1: the first record
// in group-table order whose word equals it (ignoring case and symbols) and
// whose ignore state passes the current search mode. Found through the
// collation index.
int Find_Lexicon_Record(ProgramState& st, std::string_view word);

// The same answer found by comparing the word with every record in turn; the
// reference that the index is held to in tests and benchmarks.
int Find_Lexicon_Record_Linear(ProgramState& st, std::string_view word);

// The lookup of Seek and Scan. On a match: a log entry while the log holds
// fewer than 400 entries, the found group and found index taken from the
// matched record; returns 1. Otherwise 0.
int Find_Lexicon_Word(ProgramState& st, std::string_view word);

// Takes the found group from a record: for each member, the word before the
// first "=" less its blank, and the usage after the "=" with its leading blank
// and its CR, cut to fit the usage slot.
void Take_Found_Group(ProgramState& st, int record);

// Brings the found group up to date after the lexicon changed under it (a
// word added or deleted shifts the word indexes; a usage may have changed):
// each member takes its word's current index and usage, found by its word; a
// member whose word was deleted leaves the group.
void Refresh_Found_Group(ProgramState& st);

// A usage (" text\r") that fits the 102-character slot: a longer one is cut
// at the last word boundary that leaves room for an ellipsis.
std::string Fit_Usage_To_Slot(std::string_view usage);

struct CheckedWord {
    std::string word;       // cp1252, cut at its first blank
    bool lookedUp = false;  // passed the cp1252, length and first-character tests
    bool found = false;     // matched a record (log, found group and index updated)
    bool logged = false;    // the match has a log entry of its own
    bool ignored = false;   // a stop passed over: the user chose Ignore All for the word
};

// The whole step for one word as the document component gives it (UTF-16,
// trailing blanks included). A word holding characters that cp1252 cannot
// represent is not looked up. A word the run ignores (Ignore All) is no stop;
// it is counted as skipped when it would have been one.
CheckedWord Check_Document_Word(ProgramState& st, std::u16string_view documentWord);

}  // namespace vx
