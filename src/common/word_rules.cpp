/*
 * Checks a candidate lexicon word and a usage against the entry rules and returns the messages
 * that refuse them, or nothing when they pass.
 */
#include "common/word_rules.h"

#include "platform/codepage.h"

#include <algorithm>

namespace vx {

bool Is_Word_Character(char c)
{
    // Only ASCII lower-case letters, digits, hyphen and apostrophe pass, so any byte of 0x80 or
    // above fails, including every byte of a UTF-8 letter.
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '\'';
}

std::vector<std::string> Word_Entry_Problems(std::string_view word)
{
    std::vector<std::string> problems;
    // A blank entry or a space gives a single message at once, and no other check runs.
    if (word.empty())
        return {"Blank entries are not valid words. \nPlease enter a word and try again."};
    if (word.find(' ') != std::string_view::npos)
        return {"You entered a space. \nPlease try again and enter a valid word."};
    const auto hyphens = std::count(word.begin(), word.end(), '-');
    const auto apostrophes = std::count(word.begin(), word.end(), '\'');
    // More than one hyphen gives one message; with exactly one, the first and last places are
    // tested separately, so "-" alone gets both messages.
    if (hyphens > 1) {
        problems.push_back("You entered more than one hyphen. \nPlease try again. Maximum of ONE hyphen.");
    } else if (hyphens == 1) {
        if (word.front() == '-')
            problems.push_back("Words cannot BEGIN with a hyphen. \nPlease try again.");
        if (word.back() == '-')
            problems.push_back("Words cannot END with a hyphen. \nPlease try again.");
    }
    // An apostrophe at the end is allowed; only the first place is refused.
    if (apostrophes > 1)
        problems.push_back(
            "You entered more than one single quote. \nPlease try again. Maximum of ONE single quote.");
    else if (apostrophes == 1 && word.front() == '\'')
        problems.push_back("Words cannot BEGIN with a single quote. \nPlease try again.");
    // Characters outside the word rules can only arrive by pasting.
    if (problems.empty() && !std::all_of(word.begin(), word.end(), Is_Word_Character))
        problems.push_back("Words may hold only lower-case letters, digits, one hyphen \nand one single quote. "
                           "Please try again.");
    return problems;
}

std::string Usage_Problem(std::string_view usageUtf8)
{
    // The explicit length of 3 keeps the NUL in the set of refused characters.
    if (usageUtf8.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
        return "A usage must fit on one line. \nPlease remove the line break and try again.";
    if (!cp1252::canHold(usageUtf8))
        return "The usage holds a character that Verbatrix cannot store. \nPlease replace it and try again.";
    return {};
}

}  // namespace vx
