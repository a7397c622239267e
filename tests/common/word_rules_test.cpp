/*
 * Checks the entry rules for new words and usages: Word_Entry_Problems gives every message that
 * applies, as a list in a fixed order, and Usage_Problem gives an empty text for an accepted usage
 * and a message otherwise.
 */
#include "common/word_rules.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

// Expected messages are compared whole, blank before each line break included.
const std::string kSpace = "You entered a space. \nPlease try again and enter a valid word.";
const std::string kTwoHyphens = "You entered more than one hyphen. \nPlease try again. Maximum of ONE hyphen.";
const std::string kBeginHyphen = "Words cannot BEGIN with a hyphen. \nPlease try again.";
const std::string kEndHyphen = "Words cannot END with a hyphen. \nPlease try again.";
const std::string kBeginQuote = "Words cannot BEGIN with a single quote. \nPlease try again.";
const std::string kTwoQuotes =
    "You entered more than one single quote. \nPlease try again. Maximum of ONE single quote.";

TEST(WordRules, MessagesInOrder)
{
    struct Case {
        std::string word;
        std::vector<std::string> problems;
    };
    // Order is fixed by the checks, not by the word: "'a-" lists the end hyphen before the begin
    // quote, and a lone hyphen breaks both hyphen rules.
    const std::vector<Case> cases = {
        {"don't", {}},
        {"boys'", {}},
        {"x-ray", {}},
        {"2nd", {}},
        {"'tis", {kBeginQuote}},
        {"-", {kBeginHyphen, kEndHyphen}},
        {"well-to-do", {kTwoHyphens}},
        {"'a-", {kEndHyphen, kBeginQuote}},
        {"a b", {kSpace}},
        {"rock'n'roll", {kTwoQuotes}},
        {"", {"Blank entries are not valid words. \nPlease enter a word and try again."}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Word_Entry_Problems(c.word), c.problems) << c.word;
    // These two give exactly one message each, its text not pinned here.
    EXPECT_EQ(Word_Entry_Problems("a.b").size(), 1u);
    EXPECT_EQ(Word_Entry_Problems("Ab").size(), 1u);
}

TEST(WordRules, Usages)
{
    EXPECT_EQ(Usage_Problem(""), "");
    EXPECT_EQ(Usage_Problem("caf\xC3\xA9 \xE2\x80\x94 fine"), "");
    EXPECT_NE(Usage_Problem("two\nlines"), "");
    // Length 8 keeps the NUL inside the string.
    EXPECT_NE(Usage_Problem(std::string("nul\0byte", 8)), "");
    EXPECT_NE(Usage_Problem("\xE4\xB8\xAD"), "");
}

}  // namespace
}  // namespace vx
