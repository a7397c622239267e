/*
 * Carries file names, which are arbitrary bytes, through UTF-16 and back without loss. Valid UTF-8
 * converts as characters. Every other byte becomes the lone surrogate U+DC00 plus the byte, and
 * File_Name_From_Utf16 turns that back into the same byte. Printable_File_Name escapes the same
 * bytes for showing them in text.
 */
#include "platform/file_name_text.h"
#include "platform/utf8.h"

#include <cstdint>
#include <cstdio>

namespace vx {

namespace {

void appendUtf8(std::string& out, char32_t cp) { Append_Utf8_Code_Point(cp, out); }

}  // namespace

std::u16string File_Name_To_Utf16(std::string_view bytes)
{
    std::u16string out;
    out.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        char32_t cp;
        const std::size_t n = Utf8_Sequence_At(bytes, at, cp);
        if (n == 0) {
            // A byte that starts no valid sequence: for example, a lone 0xE9 becomes U+DCE9.
            out.push_back(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(bytes[at])));
            ++at;
            continue;
        }
        at += n;
        Append_Utf16_Code_Point(cp, out);
    }
    return out;
}

std::string File_Name_From_Utf16(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char16_t u = text[at];
        // A surrogate pair: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
        if (u >= 0xD800 && u < 0xDC00 && at + 1 < text.size() && text[at + 1] >= 0xDC00 && text[at + 1] < 0xE000) {
            appendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(text[at + 1]) - 0xDC00));
            ++at;
        } else if (u >= 0xDC80 && u < 0xDD00) {
            // U+DC80..U+DCFF come back as the byte they stand for: U+DCE9 gives 0xE9.
            out.push_back(static_cast<char>(u - 0xDC00));  // a byte that was not UTF-8
        } else if (u >= 0xD800 && u < 0xE000) {
            // Any other lone surrogate has no byte form; it becomes U+FFFD and does not
            // round-trip.
            appendUtf8(out, 0xFFFD);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

std::string Printable_File_Name(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        char32_t cp;
        const std::size_t n = Utf8_Sequence_At(bytes, at, cp);
        // Newline and tab get their readable escapes.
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
