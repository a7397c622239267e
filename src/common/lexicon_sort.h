#pragma once
// The lexicon's sort order: lines compare by their sort text (the word, " =",
// and the line's old position in decimal), byte by byte with ASCII letters
// folded to lower case.
#include <string>
#include <string_view>
#include <vector>

namespace vx {

// Sort text of a line's word at an old position.
std::string Sort_Text(std::string_view word, size_t oldPosition);

// Case-insensitive byte comparison: < 0, 0, > 0.
int Compare_Folded(std::string_view a, std::string_view b);

// The order in which words at positions 0..n-1 stand once sorted: element j
// is the old position of the word that goes to position j.
std::vector<size_t> Sorted_Order(const std::vector<std::string>& words);

}  // namespace vx
