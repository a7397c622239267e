#pragma once
// What a lexicon word and a usage may be. The Word Editor, the command line
// and the factory lexicon check keep to the same rules.
//
// A valid word: one or more characters; no blank; lower-case letters, digits,
// at most one hyphen (not first, not last) and at most one apostrophe (not
// first; last is allowed).
#include <string>
#include <string_view>
#include <vector>

namespace vx {

inline constexpr int kStoredWordChars = 27;
inline constexpr int kStoredUsageChars = 97;

// The messages refusing the word, in the order the Word Editor shows them;
// empty when the word is valid. The word is cp1252 or UTF-8 text.
std::vector<std::string> Word_Entry_Problems(std::string_view word);

// Whether the typing filter keeps this character at the end of the word.
bool Is_Word_Character(char c);

// A usage is refused when it holds a line break or NUL (they would split or
// cut its lexicon line) or a character that code page 1252 cannot hold. The
// usage is UTF-8. Returns the message, or empty when the usage is acceptable.
std::string Usage_Problem(std::string_view usageUtf8);

}  // namespace vx
