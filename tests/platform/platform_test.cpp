/*
 * Tests the platform helpers: registry values surviving a save and reload, the cp1252 conversions
 * checked against ICU's own windows-1252 converter, the single-instance lock across two processes,
 * and the running-window cell. Each test makes its own temporary folder or name, so the tests
 * share no state.
 */
#include "platform/codepage.h"
#include "platform/registry.h"
#include "platform/single_instance.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>
#include <unistd.h>

namespace vx {
namespace {

TEST(Registry, ValuesSurviveASaveAndLoad)
{
    test::TempProgramFolder folder(false);
    RegistryFile reg(folder.root() + "/sub/registry.ini");
    // The sub folder is not made beforehand, so load reports false and the save that follows has
    // to create it.
    EXPECT_FALSE(reg.load());
    reg.setValue(kProgramFolderKey, kProgramFolderValue, "/home/ann/My Folder");
    ASSERT_TRUE(reg.save());
    RegistryFile again(reg.path());
    ASSERT_TRUE(again.load());
    EXPECT_TRUE(again.hasKey(kProgramFolderKey));
    EXPECT_EQ(again.value(kProgramFolderKey, kProgramFolderValue).value_or(""), "/home/ann/My Folder");
    // A value name that was never set gives an empty optional, not an empty string.
    EXPECT_FALSE(again.value(kProgramFolderKey, "Other").has_value());
}

TEST(Codepage, RoundTripsAndSubstitution)
{
    bool lossless = false;
    // U+00E9 becomes E9, U+2019 becomes 92 and U+2122 becomes 99; cp1252 holds all three, so
    // lossless comes back true.
    EXPECT_EQ(cp1252::fromUtf8("caf\xC3\xA9 \xE2\x80\x99 \xE2\x84\xA2", &lossless), "caf\xE9 \x92 \x99");
    EXPECT_TRUE(lossless);
    EXPECT_EQ(cp1252::toUtf8("caf\xE9 \x92"), "caf\xC3\xA9 \xE2\x80\x99");
    // A character cp1252 lacks becomes the substitute '?' and lossless turns false.
    EXPECT_EQ(cp1252::fromUtf8("\xE4\xB8\xAD", &lossless), "?");  // a CJK character
    EXPECT_FALSE(lossless);
    EXPECT_FALSE(cp1252::canHold("\xF0\x9F\x98\x80"));
    EXPECT_EQ(cp1252::fromUtf16(u"it\u2019s"), "it\x92s");
}

// The conversions read ICU's converter into tables once; they must give the
// converter's own answer for every byte, every UTF-16 unit (alone and within
// a text), and texts that need the converter (unpaired surrogates, characters
// cp1252 lacks, substitution).
TEST(Codepage, TablesGiveTheConvertersAnswers)
{
    UErrorCode status = U_ZERO_ERROR;
    UConverter* conv = ucnv_open("windows-1252", &status);
    ASSERT_TRUE(U_SUCCESS(status));
    // The same '?' substitute that the cp1252 functions use, so substituted outputs can be
    // compared byte for byte.
    ucnv_setSubstChars(conv, "?", 1, &status);
    // Stop mode makes any unmappable unit an error, so ok tells whether the text was lossless; the
    // reset keeps a pending surrogate from one call out of the next.
    auto icuFrom = [&](std::u16string_view text, bool stop, bool* ok) {
        UErrorCode st = U_ZERO_ERROR;
        ucnv_resetFromUnicode(conv);
        ucnv_setFromUCallBack(conv, stop ? UCNV_FROM_U_CALLBACK_STOP : UCNV_FROM_U_CALLBACK_SUBSTITUTE, nullptr,
                              nullptr, nullptr, &st);
        char out[64];
        const int32_t n = ucnv_fromUChars(conv, out, sizeof out, reinterpret_cast<const UChar*>(text.data()),
                                          static_cast<int32_t>(text.size()), &st);
        *ok = U_SUCCESS(st);
        return *ok ? std::string(out, static_cast<size_t>(n)) : std::string();
    };
    // Strict conversion first; only when that fails is the text converted again with substitution,
    // giving the pair of text and flag that fromUtf16 returns.
    auto icuExpected = [&](std::u16string_view text, bool* lossless) {
        const std::string whole = icuFrom(text, true, lossless);
        bool ok = false;
        return *lossless ? whole : icuFrom(text, false, &ok);
    };
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    UChar units[300];
    status = U_ZERO_ERROR;
    // Each byte yields exactly one UTF-16 unit, so 256 bytes must give 256 units; the 300-unit
    // buffer leaves room.
    const int32_t n = ucnv_toUChars(conv, units, 300, all.data(), 256, &status);
    ASSERT_EQ(n, 256);
    const std::u16string expectedUnits(reinterpret_cast<const char16_t*>(units), 256);
    EXPECT_EQ(cp1252::toUtf16(all), expectedUnits);
    std::string expectedUtf8;
    icu::UnicodeString(units, n).toUTF8String(expectedUtf8);
    EXPECT_EQ(cp1252::toUtf8(all), expectedUtf8);

    // Every BMP unit between 'a' and 'b', lone surrogates D800 to DFFF included, so a unit is
    // judged with neighbours around it.
    for (char32_t u = 0; u < 0x10000; ++u) {
        const std::u16string text{u'a', static_cast<char16_t>(u), u'b'};
        // lossless starts opposite to the expected value, so the check fails if fromUtf16 never
        // sets it.
        bool expectedLossless = false, lossless = !expectedLossless;
        const std::string expected = icuExpected(text, &expectedLossless);
        ASSERT_EQ(cp1252::fromUtf16(text, &lossless), expected) << std::hex << static_cast<unsigned>(u);
        ASSERT_EQ(lossless, expectedLossless) << std::hex << static_cast<unsigned>(u);
    }
    // A surrogate pair, a lone high and a lone low surrogate, and a mix of a mappable and an
    // unmappable character.
    for (const std::u16string& text : {std::u16string(u"\U0001F600 x"), std::u16string(u"\xD83D x"),
                                       std::u16string(u"x \xDE00"), std::u16string(u"caf\u00E9 \u4E2D")}) {
        bool expectedLossless = false, lossless = true;
        const std::string expected = icuExpected(text, &expectedLossless);
        EXPECT_EQ(cp1252::fromUtf16(text, &lossless), expected);
        EXPECT_EQ(lossless, expectedLossless);
    }
    bool lossless = false;
    // The embedded NUL is kept: all three bytes pass through.
    EXPECT_EQ(cp1252::fromUtf8(std::string("a\0b", 3), &lossless), std::string("a\0b", 3));
    EXPECT_TRUE(lossless);
    ucnv_close(conv);
}

TEST(SingleInstance, ASecondHolderIsRefusedUntilTheFirstReleases)
{
    test::TempProgramFolder folder(false);
    SingleInstanceLock first(folder.root() + "/app.lock");
    ASSERT_TRUE(first.acquire());
    // flock() locks belong to the open file, so another process is needed.
    const pid_t child = fork();
    if (child == 0) {
        SingleInstanceLock second(folder.root() + "/app.lock");
        // Exit code 0 means the child was refused, which is what the parent expects.
        _exit(second.acquire() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    first.release();
    SingleInstanceLock third(folder.root() + "/app.lock");
    EXPECT_TRUE(third.acquire());
}

TEST(SingleInstance, RunningWindowCell)
{
    // The pid in the name keeps concurrent runs from sharing one cell; remove at the end leaves no
    // name behind.
    RunningWindowCell cell("/verbatrix-test-cell-" + std::to_string(getpid()));
    EXPECT_EQ(cell.read(), 0u);
    EXPECT_TRUE(cell.write(0x1234));
    EXPECT_EQ(cell.read(), 0x1234u);
    cell.remove();
}

}  // namespace
}  // namespace vx
