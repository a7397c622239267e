#pragma once
// Byte <-> UTF-16 conversions of document text, lenient everywhere: bytes
// that are not valid UTF-8 never stop a document from being read.
#include <cstdint>
#include <string>
#include <string_view>

namespace vx::document_text {

// Decodes one UTF-8 sequence at bytes[at]; returns its length (1 for a byte
// that starts no valid sequence, which decodes to U+FFFD).
std::size_t decodeUtf8(std::string_view bytes, std::size_t at, char32_t& cp);

// Appends cp as UTF-16 / UTF-8.
void appendUtf16(std::u16string& out, char32_t cp);
void appendUtf8(std::string& out, char32_t cp);

// The code point at text[at] and the number of UTF-16 units it takes.
inline std::size_t codePointAt(std::u16string_view text, std::size_t at, char32_t& cp)
{
    const char16_t u = text[at];
    if (u >= 0xD800 && u < 0xDC00 && at + 1 < text.size()) {
        const char16_t low = text[at + 1];
        if (low >= 0xDC00 && low < 0xE000) {
            cp = 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(low) - 0xDC00);
            return 2;
        }
    }
    cp = u;
    return 1;
}

std::string utf16ToUtf8(std::u16string_view text);
std::u16string utf8ToUtf16(std::string_view bytes);

// Code page 1252. Every byte decodes (the five unassigned bytes become the C1
// controls of the same value); encoding fails for a character cp1252 lacks.
char32_t cp1252Char(unsigned char byte);
bool encodeCp1252(std::u16string_view text, std::string& out);

}  // namespace vx::document_text
