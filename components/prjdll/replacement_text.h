#pragma once
// The replacement Verbatrix sends, as it goes into the document.
#include <string>

namespace vx::prjdll {

// The replacement without the blank Verbatrix appends (and any other blank
// at either end), since the word's own trailing blanks stay in place; inner
// runs of blanks made one. False for an empty text or one holding a line
// break or control character.
bool Replacement_Core(const std::u16string& replacement, std::u16string& core);

}  // namespace vx::prjdll
