#pragma once
// Comparing words ignoring case only: ASCII and the Latin letters of code
// page 1252 are folded to lower case, every other byte (punctuation, digits,
// blanks) counts as it is. So "its" and "it's" are two words, "Their" and
// "their" one. Used by the group linking and by every duplicate check.
#include <string>
#include <string_view>

namespace vx {

struct ProgramState;

unsigned char Fold_Case_1252(unsigned char c);
std::string Folded_1252(std::string_view word);
bool Same_Word_Ignoring_Case(std::string_view a, std::string_view b);

// Index of the first group record (below the word count) whose word equals
// the word ignoring case; -1 when there is none.
int Find_Word_Ignoring_Case(const ProgramState& st, std::string_view word);

}  // namespace vx
