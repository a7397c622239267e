#pragma once
// Whether two found words are the same word for the summary: ICU's collator
// of the default locale with case and punctuation ignored (strength
// secondary, alternate shifted, variable characters up to the currency
// symbols), as the lookup compares words.
#include <string_view>

namespace vx {

// Both words in cp1252.
bool Same_Found_Word(std::string_view a, std::string_view b);

}  // namespace vx
