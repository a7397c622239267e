#include "platform/file_name_text.h"
#include "platform/utf8_append.h"

#include <cstdint>
#include <cstdio>

namespace vx {

namespace {

// The length of the valid UTF-8 sequence at bytes[at] and its code point;
// 0 when none starts there.
std::size_t utf8Sequence(std::string_view bytes, std::size_t at, char32_t& cp)
{
    const auto b0 = static_cast<unsigned char>(bytes[at]);
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    std::size_t length = 0;
    char32_t minimum = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF)
        length = 2, cp = b0 & 0x1F, minimum = 0x80;
    else if (b0 >= 0xE0 && b0 <= 0xEF)
        length = 3, cp = b0 & 0x0F, minimum = 0x800;
    else if (b0 >= 0xF0 && b0 <= 0xF4)
        length = 4, cp = b0 & 0x07, minimum = 0x10000;
    if (length == 0 || bytes.size() - at < length)
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(bytes[at + k]);
        if ((b & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000))
        return 0;
    return length;
}

void appendUtf8(std::string& out, char32_t cp) { Append_Utf8_Code_Point(cp, out); }

}  // namespace

std::u16string File_Name_To_Utf16(std::string_view bytes)
{
    std::u16string out;
    out.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        char32_t cp;
        const std::size_t n = utf8Sequence(bytes, at, cp);
        if (n == 0) {
            out.push_back(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(bytes[at])));
            ++at;
            continue;
        }
        at += n;
        if (cp < 0x10000) {
            out.push_back(static_cast<char16_t>(cp));
        } else {
            out.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        }
    }
    return out;
}

std::string File_Name_From_Utf16(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char16_t u = text[at];
        if (u >= 0xD800 && u < 0xDC00 && at + 1 < text.size() && text[at + 1] >= 0xDC00 && text[at + 1] < 0xE000) {
            appendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(text[at + 1]) - 0xDC00));
            ++at;
        } else if (u >= 0xDC80 && u < 0xDD00) {
            out.push_back(static_cast<char>(u - 0xDC00));  // a byte that was not UTF-8
        } else if (u >= 0xD800 && u < 0xE000) {
            appendUtf8(out, 0xFFFD);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

bool Is_Utf8_File_Name(std::string_view bytes)
{
    for (std::size_t at = 0; at < bytes.size();) {
        char32_t cp;
        const std::size_t n = utf8Sequence(bytes, at, cp);
        if (n == 0)
            return false;
        at += n;
    }
    return true;
}

std::string Printable_File_Name(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        char32_t cp;
        const std::size_t n = utf8Sequence(bytes, at, cp);
        if (n == 1 && cp == '\n') {
            out += "\\n";
        } else if (n == 1 && cp == '\t') {
            out += "\\t";
        } else if (n == 0 || cp < 0x20 || cp == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(bytes[at]));
            out += escaped;
            ++at;
            continue;
        } else {
            out.append(bytes.substr(at, n));
        }
        at += n;
    }
    return out;
}

}  // namespace vx
