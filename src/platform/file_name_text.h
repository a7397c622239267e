#pragma once
// File names are bytes on Linux and need not be UTF-8. Where a name travels
// as UTF-16 (a BSTR to the document component), a byte that starts no valid
// UTF-8 sequence goes as the lone surrogate U+DC80..U+DCFF and comes back as
// the same byte, so that the exact file is opened. For messages a name is
// shown printable: such bytes as \xNN, a line feed as \n, a tab as \t.
#include <string>
#include <string_view>

namespace vx {

std::u16string File_Name_To_Utf16(std::string_view bytes);
std::string File_Name_From_Utf16(std::u16string_view text);
std::string Printable_File_Name(std::string_view bytes);

}  // namespace vx
