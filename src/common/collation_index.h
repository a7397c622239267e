#pragma once
// Word comparison as the lookup needs it (case, punctuation and symbols
// ignored, accents kept) and an index of the group table built on it.
//
// The index maps the collation sort key of every group-record word to the
// ordered list of records carrying that key, so a lookup costs one sort key
// and one hash probe instead of a comparison with every record. When every
// record word is ASCII and the collator compares ASCII texts by their letters
// and digits alone (case ignored), as the root rules do, an ASCII word is
// looked up by that folded form instead, with no sort key at all; any other
// word still goes through the sort keys, built on first need. It holds no
// ignore states: the caller applies the search test to the candidates at
// lookup time, so a change of states or search mode never leaves it stale.
// It is rebuilt only when the lexicon's generation or word count changes.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace vx {

struct LexiconStore;

// The ICU collator of the default locale (the C and POSIX locales taken as the
// root locale), strength secondary, alternate shifted, variable characters up
// to the currency symbols.
class WordCollator {
public:
    WordCollator();
    ~WordCollator();
    WordCollator(const WordCollator&) = delete;
    WordCollator& operator=(const WordCollator&) = delete;

    bool valid() const;
    // True when both texts compare equal (UTF-16).
    bool equal(std::u16string_view a, std::u16string_view b) const;
    // The sort key of the text, without its terminating zero byte.
    std::string_view sortKey(std::u16string_view text, std::string& buffer) const;
    // True when two texts of ASCII characters compare equal exactly when
    // their letters and digits, lower-cased, are the same: every other ASCII
    // character is ignored and case is not compared. Checked once against
    // the collator itself (its rules and every ASCII character).
    bool foldsAscii() const;
    // The locale the collator was opened for ("" is the root locale).
    static std::string collationLocale();

private:
    bool checkFoldsAscii() const;

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// cp1252 text to UTF-16 by table (cp1252::toUtf16Into).
std::u16string_view Cp1252_To_Utf16(std::string_view cp1252, std::u16string& buffer);

// The letters and digits of an ASCII text, lower-cased, into `out`; false
// (and `out` undefined) when the text holds a byte beyond ASCII.
bool Fold_Ascii_Word(std::string_view text, std::string& out);

class CollationIndex {
public:
    CollationIndex();
    ~CollationIndex();
    CollationIndex(const CollationIndex&) = delete;
    CollationIndex& operator=(const CollationIndex&) = delete;

    // Record positions whose word equals the cp1252 word, in group-table
    // order; rebuilds the index first when the lexicon has changed.
    std::span<const std::uint16_t> candidates(const LexiconStore& lexicon, std::string_view cp1252Word);

    // Rebuilds now when the lexicon has changed (also done by candidates()).
    void refresh(const LexiconStore& lexicon);
    int rebuildCount() const { return rebuilds_; }
    // True when ASCII words are looked up by their folded form (see above).
    bool foldsAsciiWords() const;
    const WordCollator& collator();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int rebuilds_ = 0;
};

}  // namespace vx
