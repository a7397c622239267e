#include "platform/codepage.h"

#include <memory>
#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>
#include <unicode/unistr.h>

namespace vx::cp1252 {
namespace {

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

UConverter* converter()
{
    thread_local ConverterPtr conv = [] {
        UErrorCode status = U_ZERO_ERROR;
        ConverterPtr c(ucnv_open("windows-1252", &status));
        if (c) {
            status = U_ZERO_ERROR;
            ucnv_setSubstChars(c.get(), "?", 1, &status);
        }
        return c;
    }();
    return conv.get();
}

// Converts UTF-16 to cp1252; with stopOnLoss, fails on the first character
// that has no cp1252 form instead of substituting it.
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

std::u16string utf8ToUtf16(std::string_view utf8)
{
    const icu::UnicodeString s = icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    return std::u16string(reinterpret_cast<const char16_t*>(s.getBuffer()), static_cast<size_t>(s.length()));
}

}  // namespace

std::string fromUtf16(std::u16string_view utf16, bool* lossless)
{
    std::string out;
    if (fromUnicode(utf16, out, true)) {
        if (lossless)
            *lossless = true;
        return out;
    }
    if (lossless)
        *lossless = false;
    fromUnicode(utf16, out, false);
    return out;
}

std::string fromUtf8(std::string_view utf8, bool* lossless) { return fromUtf16(utf8ToUtf16(utf8), lossless); }

std::u16string toUtf16(std::string_view text)
{
    UConverter* conv = converter();
    if (!conv)
        return {};
    ucnv_resetToUnicode(conv);
    std::u16string out(text.size() + 1, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t n = ucnv_toUChars(conv, reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()),
                                    text.data(), static_cast<int32_t>(text.size()), &status);
    if (U_FAILURE(status))
        return {};
    out.resize(static_cast<size_t>(n));
    return out;
}

std::string toUtf8(std::string_view text)
{
    const std::u16string u = toUtf16(text);
    std::string out;
    icu::UnicodeString(reinterpret_cast<const UChar*>(u.data()), static_cast<int32_t>(u.size())).toUTF8String(out);
    return out;
}

bool canHold(std::string_view utf8)
{
    bool lossless = false;
    fromUtf8(utf8, &lossless);
    return lossless;
}

}  // namespace vx::cp1252
