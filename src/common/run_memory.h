#pragma once
// What one run over one document remembers besides the search state: the
// words the user ignores for the rest of the run, the changes that can still
// be undone, the apostrophe the document writes, and the tally of a Scan.
// Everything is forgotten when another document is opened; nothing is
// written to a file.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

inline constexpr std::size_t kUndoDepth = 20;
inline constexpr char kTypographicApostrophe = '\x92';  // "’" in cp1252

struct IgnoredWord {
    std::string word;  // cp1252, as it was found when the user ignored it
    int skipped = 0;   // stops passed over since
};

// One replacement as the document took it (cp1252 texts, without blanks).
struct UndoableChange {
    std::int32_t wordIndex = 0;  // the first word of the replacement, as the component counts words
    std::string original;        // the word that was replaced
    std::string replacement;     // the text that took its place
    int logEntry = -1;           // the search results log entry that notes it; -1 when none
};

enum class ApostropheStyle { Unknown, Plain, Typographic };

// A Scan's count of found words and of those the log took.
struct ScanTally {
    int found = 0;
    int logged = 0;
};

class RunMemory {
public:
    // Ignore All: the word (case ignored) is passed over for the rest of the run.
    void ignoreAll(std::string_view word);
    bool isIgnored(std::string_view word) const;
    // Counts a stop passed over for an ignored word.
    void countSkipped(std::string_view word);
    const std::vector<IgnoredWord>& ignoredWords() const { return ignored_; }

    // Undo: the last kUndoDepth changes, the newest last.
    void noteChange(UndoableChange change);
    bool canUndo() const { return !changes_.empty(); }
    const UndoableChange& lastChange() const { return changes_.back(); }
    void dropLastChange() { changes_.pop_back(); }
    std::size_t changeCount() const { return changes_.size(); }

    // The apostrophe style of the document, taken from its words as they are read.
    void noteWord(std::string_view word);
    ApostropheStyle apostrophes() const { return apostrophes_; }

    ScanTally scan;

    // Another document: everything above starts afresh.
    void forget();

private:
    std::vector<IgnoredWord> ignored_;
    std::deque<UndoableChange> changes_;
    ApostropheStyle apostrophes_ = ApostropheStyle::Unknown;
};

// The replacement written with the document's apostrophe: ' becomes ’ in a
// document that writes ’, and ’ becomes ' in one that writes '. With the
// style unknown, the context around the word decides; with none there, the
// text stays as it is.
std::string With_Document_Apostrophes(std::string_view text, ApostropheStyle style, std::string_view context = {});

// The apostrophe style a text shows: an apostrophe between two letters.
ApostropheStyle Apostrophe_Style_Of(std::string_view text);

// The end-of-Scan summary: how many words were found and how many the log
// holds of them, saying so plainly when the log was full.
std::string Scan_Summary_Text(const ScanTally& tally);

// 20154 as "20,154".
std::string Grouped_Number(long long n);

}  // namespace vx
