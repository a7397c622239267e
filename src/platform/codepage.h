#pragma once
// Code page 1252, the 8-bit text of every data file. The mapping is ICU's
// "windows-1252" converter: its 256 byte mappings are read from the converter
// once, at first use, into tables, so that the conversions of every word cost
// no converter call; what the tables cannot answer by themselves (a character
// cp1252 lacks, an unpaired surrogate) goes through the converter as before.
// Characters that cp1252 cannot hold become the substitution character "?".
#include <string>
#include <string_view>

namespace vx::cp1252 {

std::string fromUtf8(std::string_view utf8, bool* lossless = nullptr);
std::string toUtf8(std::string_view cp1252);
std::string fromUtf16(std::u16string_view utf16, bool* lossless = nullptr);
std::u16string toUtf16(std::string_view cp1252);

// The same conversions into a buffer the caller keeps, for per-word use
// without allocation once the buffer has grown. fromUtf16Into returns
// lossless; appendUtf8 appends to `out`.
bool fromUtf16Into(std::u16string_view utf16, std::string& out);
std::u16string_view toUtf16Into(std::string_view cp1252, std::u16string& buffer);
void appendUtf8(std::string_view cp1252, std::string& out);

// True when every character of the UTF-8 text has a cp1252 form.
bool canHold(std::string_view utf8);

}  // namespace vx::cp1252
