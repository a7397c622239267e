#include "platform/codepage.h"

#include <array>
#include <cstdint>
#include <memory>
#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

namespace vx::cp1252 {
namespace {

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

ConverterPtr openConverter()
{
    UErrorCode status = U_ZERO_ERROR;
    ConverterPtr c(ucnv_open("windows-1252", &status));
    if (c) {
        status = U_ZERO_ERROR;
        ucnv_setSubstChars(c.get(), "?", 1, &status);
    }
    return c;
}

UConverter* converter()
{
    thread_local ConverterPtr conv = openConverter();
    return conv.get();
}

// Converts UTF-16 to cp1252 through the converter; with stopOnLoss, fails on
// the first character that has no cp1252 form instead of substituting it.
bool fromUnicode(std::u16string_view text, std::string& out, bool stopOnLoss)
{
    UConverter* conv = converter();
    out.clear();
    if (!conv)
        return false;
    ucnv_resetFromUnicode(conv);
    UErrorCode status = U_ZERO_ERROR;
    if (stopOnLoss)
        ucnv_setFromUCallBack(conv, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    else
        ucnv_setFromUCallBack(conv, UCNV_FROM_U_CALLBACK_SUBSTITUTE, nullptr, nullptr, nullptr, &status);
    status = U_ZERO_ERROR;
    out.resize(text.size() * 2 + 4);
    const int32_t n = ucnv_fromUChars(conv, out.data(), static_cast<int32_t>(out.size()),
                                      reinterpret_cast<const UChar*>(text.data()),
                                      static_cast<int32_t>(text.size()), &status);
    if (U_FAILURE(status)) {
        out.clear();
        return false;
    }
    out.resize(static_cast<size_t>(n));
    return true;
}

bool toUnicode(std::string_view text, std::u16string& out)
{
    UConverter* conv = converter();
    out.clear();
    if (!conv)
        return false;
    ucnv_resetToUnicode(conv);
    out.assign(text.size() + 1, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t n = ucnv_toUChars(conv, reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()),
                                    text.data(), static_cast<int32_t>(text.size()), &status);
    if (U_FAILURE(status)) {
        out.clear();
        return false;
    }
    out.resize(static_cast<size_t>(n));
    return true;
}

// The converter's answers, byte by byte and character by character. A
// character maps to a byte in `fromUnit` only when the converter, asked
// without substitution, gives that one byte for it; every other character
// (none of them, or one the converter maps one way only) is left to the
// converter. cp1252 is a single-byte code page without state, so a text's
// conversion is the conversion of its characters one after the other.
struct Tables {
    bool valid = false;  // every byte has one UTF-16 unit
    std::array<char16_t, 256> toUnit{};
    std::array<std::string, 256> utf8{};
    std::array<std::uint8_t, 0x10000> fromUnit{};  // byte, or 0 when not in the table
    bool zeroMaps = false;                         // U+0000 <-> byte 0
    bool asciiSame = false;                        // every ASCII character is its own byte, both ways

    Tables()
    {
        ConverterPtr conv = openConverter();
        if (!conv)
            return;
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            UChar unit[4];
            UErrorCode status = U_ZERO_ERROR;
            ucnv_resetToUnicode(conv.get());
            const int32_t n = ucnv_toUChars(conv.get(), unit, 4, &byte, 1, &status);
            if (U_FAILURE(status) || n != 1)
                return;
            if (U16_IS_SURROGATE(unit[0]))
                return;
            toUnit[b] = static_cast<char16_t>(unit[0]);
            icu::UnicodeString(unit, 1).toUTF8String(utf8[b]);
        }
        for (int b = 0; b < 256; ++b) {
            // Only a mapping that the converter gives back unchanged both ways.
            const UChar unit = toUnit[b];
            char back[8];
            UErrorCode status = U_ZERO_ERROR;
            ucnv_resetFromUnicode(conv.get());
            ucnv_setFromUCallBack(conv.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
            status = U_ZERO_ERROR;
            const int32_t n = ucnv_fromUChars(conv.get(), back, sizeof back, &unit, 1, &status);
            if (U_FAILURE(status) || n != 1 || static_cast<unsigned char>(back[0]) != b)
                continue;
            if (unit == 0)
                zeroMaps = true;
            else
                fromUnit[unit] = static_cast<std::uint8_t>(b);
        }
        valid = true;
        asciiSame = zeroMaps;
        for (char16_t u = 0; u < 0x80; ++u) {
            char byte = 0;
            asciiSame = asciiSame && toUnit[u] == u && byteOf(u, byte) && byte == static_cast<char>(u);
        }
    }

    // The byte of a UTF-16 unit; false when the table does not know one.
    bool byteOf(char16_t unit, char& byte) const
    {
        const std::uint8_t b = fromUnit[unit];
        if (b == 0 && !(unit == 0 && zeroMaps))
            return false;
        byte = static_cast<char>(b);
        return true;
    }
};

[[gnu::always_inline]] inline const Tables& tables()
{
    static const Tables t;
    return t;
}

std::u16string utf8ToUtf16(std::string_view utf8)
{
    const icu::UnicodeString s = icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    return std::u16string(reinterpret_cast<const char16_t*>(s.getBuffer()), static_cast<size_t>(s.length()));
}

bool isAscii(std::string_view text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

}  // namespace

bool fromUtf16Into(std::u16string_view utf16, std::string& out)
{
    const Tables& t = tables();
    if (t.valid) {
        out.resize(utf16.size());
        char* to = out.data();
        const char16_t* from = utf16.data();
        const char16_t* const end = from + utf16.size();
        for (; from != end; ++from, ++to) {
            if (*from < 0x80 && t.asciiSame)
                *to = static_cast<char>(*from);
            else if (!t.byteOf(*from, *to))
                break;
        }
        if (from == end)
            return true;
    }
    if (fromUnicode(utf16, out, true))
        return true;
    fromUnicode(utf16, out, false);
    return false;
}

std::string fromUtf16(std::u16string_view utf16, bool* lossless)
{
    std::string out;
    const bool whole = fromUtf16Into(utf16, out);
    if (lossless)
        *lossless = whole;
    return out;
}

std::string fromUtf8(std::string_view utf8, bool* lossless)
{
    // ASCII text is its own UTF-16, unit for unit.
    const Tables& t = tables();
    if (t.valid && isAscii(utf8)) {
        std::string out(utf8.size(), '\0');
        size_t i = 0;
        for (; i < utf8.size(); ++i)
            if (!t.byteOf(static_cast<char16_t>(utf8[i]), out[i]))
                break;
        if (i == utf8.size()) {
            if (lossless)
                *lossless = true;
            return out;
        }
    }
    return fromUtf16(utf8ToUtf16(utf8), lossless);
}

std::u16string_view toUtf16Into(std::string_view text, std::u16string& buffer)
{
    const Tables& t = tables();
    if (!t.valid) {
        toUnicode(text, buffer);
        return buffer;
    }
    buffer.resize(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        buffer[i] = t.toUnit[static_cast<unsigned char>(text[i])];
    return buffer;
}

std::u16string toUtf16(std::string_view text)
{
    std::u16string out;
    toUtf16Into(text, out);
    return out;
}

void appendUtf8(std::string_view text, std::string& out)
{
    const Tables& t = tables();
    if (!t.valid) {
        std::u16string u;
        toUnicode(text, u);
        icu::UnicodeString(reinterpret_cast<const UChar*>(u.data()), static_cast<int32_t>(u.size())).toUTF8String(out);
        return;
    }
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        const std::string& utf8 = t.utf8[b];
        if (utf8.size() == 1)
            out.push_back(utf8[0]);
        else
            out.append(utf8);
    }
}

std::string toUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    appendUtf8(text, out);
    return out;
}

bool canHold(std::string_view utf8)
{
    bool lossless = false;
    fromUtf8(utf8, &lossless);
    return lossless;
}

}  // namespace vx::cp1252
