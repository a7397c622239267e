#include "text_codec.h"
#include "platform/utf8_append.h"

namespace vx::document_text {

namespace {

// 0x80 to 0x9F of code page 1252; unassigned bytes map to themselves.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

std::size_t decodeUtf8(std::string_view bytes, std::size_t at, char32_t& cp)
{
    const auto b0 = static_cast<unsigned char>(bytes[at]);
    const std::size_t left = bytes.size() - at;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    std::size_t length = 0;
    char32_t value = 0, minimum = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2, value = b0 & 0x1F, minimum = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3, value = b0 & 0x0F, minimum = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4, value = b0 & 0x07, minimum = 0x10000;
    }
    if (length == 0 || left < length) {
        cp = 0xFFFD;
        return 1;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(bytes[at + k]);
        if (!continuation(b)) {
            cp = 0xFFFD;
            return 1;
        }
        value = (value << 6) | (b & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value < 0xE000)) {
        cp = 0xFFFD;
        return 1;
    }
    cp = value;
    return length;
}

bool isValidUtf8(std::string_view bytes)
{
    std::size_t at = 0;
    while (at < bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) < 0x80) {
            ++at;
            continue;
        }
        char32_t cp;
        const std::size_t n = decodeUtf8(bytes, at, cp);
        if (n == 1)
            return false;  // a lone high byte, or the start of a broken sequence
        at += n;
    }
    return true;
}

void appendUtf16(std::u16string& out, char32_t cp)
{
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}

void appendUtf8(std::string& out, char32_t cp) { Append_Utf8_Code_Point(cp, out); }

std::string utf16ToUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        char32_t cp;
        at += codePointAt(text, at, cp);
        if (cp >= 0xD800 && cp < 0xE000)
            cp = 0xFFFD;  // an unpaired surrogate
        appendUtf8(out, cp);
    }
    return out;
}

std::u16string utf8ToUtf16(std::string_view bytes)
{
    std::u16string out;
    out.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        char32_t cp;
        at += decodeUtf8(bytes, at, cp);
        appendUtf16(out, cp);
    }
    return out;
}

char32_t cp1252Char(unsigned char byte)
{
    if (byte >= 0x80 && byte < 0xA0)
        return kCp1252High[byte - 0x80];
    return byte;
}

bool encodeCp1252(std::u16string_view text, std::string& out)
{
    out.clear();
    for (const char16_t u : text) {
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.push_back(static_cast<char>(u));
            continue;
        }
        int found = -1;
        for (int k = 0; k < 32; ++k)
            if (kCp1252High[k] == u)
                found = k;
        if (found < 0)
            return false;
        out.push_back(static_cast<char>(0x80 + found));
    }
    return true;
}

}  // namespace vx::document_text
