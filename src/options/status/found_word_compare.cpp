/*
 * Two cp1252 words count as the same found word when both, turned into UTF-16, collate equal under
 * one ICU collator that is opened on first use and kept for the life of the program. If no
 * collator can be opened, the words must match exactly as UTF-16.
 */
#include "options/status/found_word_compare.h"

#include "platform/codepage.h"

#include <unicode/ucol.h>
#include <unicode/uloc.h>

#include <cstring>
#include <memory>
#include <string>

namespace vx {
namespace {

struct CollatorCloser {
    void operator()(UCollator* c) const { ucol_close(c); }
};
using CollatorPtr = std::unique_ptr<UCollator, CollatorCloser>;

// Returns null only when neither the default locale nor the root collation will open; a locale of
// "c" or one starting "en_US_POSIX" goes straight to the root collation.
CollatorPtr Open_Word_Collator()
{
    // The C and POSIX locales stand for no locale at all: the root collation.
    const char* locale = uloc_getDefault();
    if (!locale || std::strcmp(locale, "c") == 0 || std::strncmp(locale, "en_US_POSIX", 11) == 0)
        locale = "";
    UErrorCode status = U_ZERO_ERROR;
    CollatorPtr collator(ucol_open(locale, &status));
    if (U_FAILURE(status)) {
        status = U_ZERO_ERROR;
        collator.reset(ucol_open("", &status));
    }
    if (U_FAILURE(status) || !collator)
        return nullptr;
    // Secondary strength drops case, so "Word" equals "word" while accents still differ; shifted
    // variables up to currency make spaces, punctuation, symbols and currency signs ignorable at
    // this strength.
    ucol_setStrength(collator.get(), UCOL_SECONDARY);
    ucol_setAttribute(collator.get(), UCOL_ALTERNATE_HANDLING, UCOL_SHIFTED, &status);
    ucol_setMaxVariable(collator.get(), UCOL_REORDER_CODE_CURRENCY, &status);
    return collator;
}

}  // namespace

bool Same_Found_Word(std::string_view a, std::string_view b)
{
    // A function-local static, so it is opened once even across threads and closed by
    // CollatorCloser at exit.
    static const CollatorPtr collator = Open_Word_Collator();
    const std::u16string x = cp1252::toUtf16(a);
    const std::u16string y = cp1252::toUtf16(b);
    if (!collator)
        return x == y;
    return ucol_strcoll(collator.get(), reinterpret_cast<const UChar*>(x.data()), static_cast<int32_t>(x.size()),
                        reinterpret_cast<const UChar*>(y.data()), static_cast<int32_t>(y.size())) == UCOL_EQUAL;
}

}  // namespace vx
