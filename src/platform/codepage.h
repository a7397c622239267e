#pragma once
// Code page 1252, the 8-bit text of every data file, through ICU.
// Characters that cp1252 cannot hold become the substitution character "?".
#include <string>
#include <string_view>

namespace vx::cp1252 {

std::string fromUtf8(std::string_view utf8, bool* lossless = nullptr);
std::string toUtf8(std::string_view cp1252);
std::string fromUtf16(std::u16string_view utf16, bool* lossless = nullptr);
std::u16string toUtf16(std::string_view cp1252);

// True when every character of the UTF-8 text has a cp1252 form.
bool canHold(std::string_view utf8);

}  // namespace vx::cp1252
