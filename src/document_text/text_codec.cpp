/*
 * Converts document text between UTF-8 bytes, UTF-16 and code page 1252, one code point at a time.
 * The UTF-8 paths never fail: an undecodable byte or an unpaired surrogate becomes U+FFFD. Code
 * page 1252 decodes through a 32-entry table for 0x80 to 0x9F and passes other bytes through;
 * encoding searches that same table in reverse.
 */
#include "text_codec.h"
#include "platform/utf8.h"

namespace vx::document_text {

namespace {

// 0x80 to 0x9F of code page 1252; unassigned bytes map to themselves.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

std::size_t decodeUtf8(std::string_view bytes, std::size_t at, char32_t& cp)
{
    const std::size_t length = Utf8_Sequence_At(bytes, at, cp);
    // A length of 0 means no valid sequence starts here. Consuming one byte keeps the utf8ToUtf16
    // loop moving, and the next byte is tried as a fresh start.
    if (length == 0) {
        cp = 0xFFFD;
        return 1;
    }
    return length;
}

void appendUtf16(std::u16string& out, char32_t cp) { Append_Utf16_Code_Point(cp, out); }

void appendUtf8(std::string& out, char32_t cp) { Append_Utf8_Code_Point(cp, out); }

std::string utf16ToUtf8(std::u16string_view text)
{
    std::string out;
    // Each UTF-16 unit yields at least one UTF-8 byte, so the input size is a lower bound for the
    // output.
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        char32_t cp;
        at += codePointAt(text, at, cp);
        // codePointAt hands back a lone surrogate unit as it stands, and UTF-8 has no valid form
        // for it. For example, 0xD800 followed by 'A' gives EF BF BD 41.
        if (cp >= 0xD800 && cp < 0xE000)
            cp = 0xFFFD;  // an unpaired surrogate
        appendUtf8(out, cp);
    }
    return out;
}

std::u16string utf8ToUtf16(std::string_view bytes)
{
    std::u16string out;
    // A code point never takes more UTF-16 units than the bytes it came from (1 byte gives 1 unit,
    // 4 bytes give 2), so this reservation is enough.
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
        // These ranges are the same bytes in cp1252, so U+00E9 becomes byte 0xE9. Units from 0x80
        // to 0x9F fall through to the table, where only the C1 values that map to themselves can
        // match.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.push_back(static_cast<char>(u));
            continue;
        }
        int found = -1;
        for (int k = 0; k < 32; ++k)
            if (kCp1252High[k] == u)
                found = k;
        // On failure, `out` still holds the bytes of the characters before the one cp1252 lacks.
        if (found < 0)
            return false;
        out.push_back(static_cast<char>(0x80 + found));
    }
    return true;
}

}  // namespace vx::document_text
