/*
 * Holds what one run over a document remembers, plus helpers for apostrophes in cp1252 text and
 * the Scan summary. Ignored words match case-insensitively, changes sit in a deque capped at
 * kUndoDepth, and the apostrophe style follows the words noted. forget resets all of it together.
 */
#include "common/run_memory.h"

#include "common/word_case.h"

#include <algorithm>
#include <cctype>

namespace vx {
namespace {

bool isLetter1252(unsigned char c)
{
    // std::isalpha covers the ASCII letters. The other tests accept cp1252 bytes from 0xC0 up,
    // except two of them, and a few bytes between 0x8A and 0x9F.
    return std::isalpha(c) || (c >= 0xC0 && c != 0xD7 && c != 0xF7) || c == 0x8A || c == 0x8C || c == 0x8E ||
           c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F;
}

}  // namespace

void RunMemory::ignoreAll(std::string_view word)
{
    if (!word.empty() && !isIgnored(word))
        ignored_.push_back({std::string(word), 0});
}

bool RunMemory::isIgnored(std::string_view word) const
{
    return std::any_of(ignored_.begin(), ignored_.end(),
                       [&](const IgnoredWord& w) { return Same_Word_Ignoring_Case(w.word, word); });
}

void RunMemory::countSkipped(std::string_view word)
{
    for (IgnoredWord& w : ignored_)
        if (Same_Word_Ignoring_Case(w.word, word))
            ++w.skipped;
}

void RunMemory::noteChange(UndoableChange change)
{
    changes_.push_back(std::move(change));
    // Drops from the front, so after 21 changes the oldest is gone and the 20 newest remain.
    while (changes_.size() > kUndoDepth)
        changes_.pop_front();
}

void RunMemory::noteWord(std::string_view word)
{
    const ApostropheStyle style = Apostrophe_Style_Of(word);
    // A word without an inner apostrophe leaves the style as it was, so earlier evidence is kept.
    if (style != ApostropheStyle::Unknown)
        apostrophes_ = style;
}

void RunMemory::forget()
{
    ignored_.clear();
    changes_.clear();
    apostrophes_ = ApostropheStyle::Unknown;
    scan = {};
}

ApostropheStyle Apostrophe_Style_Of(std::string_view text)
{
    // The last apostrophe between two letters decides.
    ApostropheStyle style = ApostropheStyle::Unknown;
    // Starts at the second byte and stops before the last, so an apostrophe that opens or ends the
    // text never counts. "it's" gives Plain.
    for (size_t i = 1; i + 1 < text.size(); ++i) {
        const char c = text[i];
        if (c != '\'' && c != kTypographicApostrophe)
            continue;
        if (isLetter1252(static_cast<unsigned char>(text[i - 1])) &&
            isLetter1252(static_cast<unsigned char>(text[i + 1])))
            style = c == '\'' ? ApostropheStyle::Plain : ApostropheStyle::Typographic;
    }
    return style;
}

std::string With_Document_Apostrophes(std::string_view text, ApostropheStyle style, std::string_view context)
{
    if (style == ApostropheStyle::Unknown)
        style = Apostrophe_Style_Of(context);
    std::string out(text);
    if (style == ApostropheStyle::Unknown)
        return out;
    // Only the other kind is swapped. With Typographic, "don't" has its ' replaced by byte 0x92.
    const char from = style == ApostropheStyle::Typographic ? '\'' : kTypographicApostrophe;
    const char to = style == ApostropheStyle::Typographic ? kTypographicApostrophe : '\'';
    std::replace(out.begin(), out.end(), from, to);
    return out;
}

std::string Grouped_Number(long long n)
{
    std::string digits = std::to_string(n < 0 ? -n : n);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes wherever the number of digits still to come is a multiple of three. For
        // "20154" that is before index 2, and -1234 gives "-1,234".
        if (i != 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return n < 0 ? "-" + out : out;
}

std::string Scan_Summary_Text(const ScanTally& tally)
{
    if (tally.found == 0)
        return "Scan found no words of the lexicon.";
    // A log that holds fewer words than were found gives a fraction: found 5 and logged 3 give "3
    // of 5 found words are listed…".
    if (tally.logged < tally.found)
        return Grouped_Number(tally.logged) + " of " + Grouped_Number(tally.found) +
               " found words are listed in View Search Results.";
    if (tally.found == 1)
        return "Scan found 1 word; it is listed in View Search Results.";
    return "Scan found " + Grouped_Number(tally.found) + " words; all are listed in View Search Results.";
}

}  // namespace vx
