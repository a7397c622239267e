#pragma once
// UTF-8 and UTF-16 code units of one Unicode code point, both ways.
// Header-only, so that the document component, which links no project
// library, uses the same code.
#include <cstddef>
#include <string_view>

namespace vx {

// The length of the valid UTF-8 sequence at bytes[at] (at < size) and its
// code point; 0 when none starts there (a stray or high byte, a cut or
// overlong sequence, a surrogate, a value above U+10FFFF).
inline std::size_t Utf8_Sequence_At(std::string_view bytes, std::size_t at, char32_t& cp)
{
    const auto b0 = static_cast<unsigned char>(bytes[at]);
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    std::size_t length = 0;
    char32_t value = 0, minimum = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF)
        length = 2, value = b0 & 0x1F, minimum = 0x80;
    else if (b0 >= 0xE0 && b0 <= 0xEF)
        length = 3, value = b0 & 0x0F, minimum = 0x800;
    else if (b0 >= 0xF0 && b0 <= 0xF4)
        length = 4, value = b0 & 0x07, minimum = 0x10000;
    if (length == 0 || bytes.size() - at < length)
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(bytes[at + k]);
        if ((b & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (b & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value < 0xE000))
        return 0;
    cp = value;
    return length;
}

// Whether the bytes are UTF-8 throughout.
inline bool Is_Valid_Utf8(std::string_view bytes)
{
    char32_t cp;
    for (std::size_t at = 0; at < bytes.size();) {
        if (static_cast<unsigned char>(bytes[at]) < 0x80) {
            ++at;
            continue;
        }
        const std::size_t n = Utf8_Sequence_At(bytes, at, cp);
        if (n == 0)
            return false;
        at += n;
    }
    return true;
}

// Appends one code point as UTF-16 (a surrogate pair above U+FFFF).
template <typename Out>
inline void Append_Utf16_Code_Point(char32_t cp, Out& out)
{
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}

// Appends one code point as UTF-8 to a string or an output buffer (anything
// with push_back(char)).
template <typename Out>
inline void Append_Utf8_Code_Point(char32_t cp, Out& out)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace vx
