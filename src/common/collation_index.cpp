/*
 * Finds the group-table records whose words equal a cp1252 word under an ICU collator that ignores
 * case, keeps accents and ignores spaces, punctuation, symbols and currency signs. WordCollator
 * wraps that collator and checks, once, whether on ASCII it acts exactly like keeping only letters
 * and digits in lower case. CollationIndex maps keys to record positions in a KeyedLists table,
 * keyed by that folded form when the collator folds and all record words are ASCII, or else by
 * sort keys built on first need. Changes to the lexicon's address, generation or word count
 * trigger a rebuild.
 */
#include "common/collation_index.h"

#include "common/lexicon_store.h"
#include "platform/codepage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <unordered_map>
#include <vector>

#include <unicode/ucol.h>
#include <unicode/uloc.h>

namespace vx {
namespace {

const UChar* uchars(std::u16string_view s) { return reinterpret_cast<const UChar*>(s.data()); }

constexpr bool isAsciiAlnum(char16_t c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr char16_t lowerAscii(char16_t c) { return (c >= 'A' && c <= 'Z') ? static_cast<char16_t>(c + 32) : c; }

// Pairs of letters that some languages' rules take as one letter.
constexpr const char16_t* kContractionProbes[] = {u"aa", u"ch", u"cs", u"dz", u"gy", u"ij", u"ll", u"lj", u"ly",
                                                  u"nj", u"ny", u"rr", u"sz", u"th", u"ty", u"zs", u"ae", u"oe"};

}  // namespace

std::u16string_view Cp1252_To_Utf16(std::string_view cp1252, std::u16string& buffer)
{
    return cp1252::toUtf16Into(cp1252, buffer);
}

// ---------------------------------------------------------------------------

struct WordCollator::Impl {
    UCollator* collator = nullptr;
    mutable int foldsAscii = -1;  // not yet checked
    ~Impl()
    {
        if (collator)
            ucol_close(collator);
    }
};

std::string WordCollator::collationLocale()
{
    // The name is lowered only for the comparisons below; an empty result makes ucol_open use the
    // root rules.
    std::string locale = uloc_getDefault();
    std::string lower;
    for (char c : locale)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // ICU reports the C and POSIX locales as en_US_POSIX, whose rules compare
    // case and punctuation byte by byte; the root rules are what the lookup needs.
    if (lower == "en_us_posix" || lower == "c" || lower == "posix" || lower.rfind("c_", 0) == 0 ||
        lower.rfind("c.", 0) == 0)
        return {};
    return locale;
}

WordCollator::WordCollator() : impl_(std::make_unique<Impl>())
{
    UErrorCode status = U_ZERO_ERROR;
    const std::string locale = collationLocale();
    impl_->collator = ucol_open(locale.c_str(), &status);
    // If the locale's rules cannot be opened, the root rules are tried instead; if both fail the
    // collator stays null and valid() reports false.
    if (U_FAILURE(status)) {
        status = U_ZERO_ERROR;
        impl_->collator = ucol_open("", &status);
    }
    if (!impl_->collator)
        return;
    status = U_ZERO_ERROR;
    // Secondary strength ignores case but keeps accents; shifted handling with the variable top at
    // currency makes spaces, punctuation, symbols and currency signs ignorable at that strength.
    ucol_setAttribute(impl_->collator, UCOL_STRENGTH, UCOL_SECONDARY, &status);
    ucol_setAttribute(impl_->collator, UCOL_ALTERNATE_HANDLING, UCOL_SHIFTED, &status);
    ucol_setMaxVariable(impl_->collator, UCOL_REORDER_CODE_CURRENCY, &status);
}

WordCollator::~WordCollator() = default;

bool WordCollator::valid() const { return impl_->collator != nullptr; }

bool WordCollator::equal(std::u16string_view a, std::u16string_view b) const
{
    return ucol_strcoll(impl_->collator, uchars(a), static_cast<int32_t>(a.size()), uchars(b),
                        static_cast<int32_t>(b.size())) == UCOL_EQUAL;
}

std::string_view WordCollator::sortKey(std::u16string_view text, std::string& buffer) const
{
    if (buffer.size() < 64)
        buffer.resize(64);
    // ucol_getSortKey returns the length the key needs, counting its zero terminator; when that
    // exceeds the buffer, the buffer is grown to fit and the key is made again. The view points
    // into buffer, so it lasts only until the buffer next changes.
    for (;;) {
        const int32_t n = ucol_getSortKey(impl_->collator, uchars(text), static_cast<int32_t>(text.size()),
                                          reinterpret_cast<uint8_t*>(buffer.data()),
                                          static_cast<int32_t>(buffer.size()));
        if (n <= 0)
            return {};
        if (static_cast<size_t>(n) <= buffer.size())
            return std::string_view(buffer.data(), static_cast<size_t>(n - 1));  // drop the zero byte
        buffer.resize(static_cast<size_t>(n));
    }
}

bool WordCollator::foldsAscii() const
{
    // The check runs once per collator and is cached in the mutable field; an invalid collator
    // counts as not folding.
    if (impl_->foldsAscii < 0)
        impl_->foldsAscii = valid() && checkFoldsAscii() ? 1 : 0;
    return impl_->foldsAscii == 1;
}

// The root rules (no tailoring), and every ASCII character behaving as the
// folded comparison says: letters and digits distinct from one another and
// equal to their capitals, everything else ignored, no letter pair taken as
// one letter, digits compared one by one.
bool WordCollator::checkFoldsAscii() const
{
    int32_t length = 0;
    ucol_getRules(impl_->collator, &length);
    // A nonzero rules length means the locale tailors the root rules, which the folded comparison
    // cannot mirror.
    if (length != 0)
        return false;
    std::u16string alnums;
    for (char16_t c = 0; c < 128; ++c) {
        if (isAsciiAlnum(c)) {
            // Only lower-case letters and digits join the list for the distinctness test, and
            // capitals are checked against their lower case. Every other ASCII character must
            // vanish, both on its own and between two letters.
            if (c >= 'a' || c <= '9')
                alnums.push_back(c);
            if (!equal(std::u16string(1, c), std::u16string(1, lowerAscii(c))))
                return false;
        } else if (!equal(std::u16string{u'a', c, u'b'}, u"ab") || !equal(std::u16string(1, c), u"")) {
            return false;
        }
    }
    for (size_t i = 0; i < alnums.size(); ++i)
        for (size_t j = i + 1; j < alnums.size(); ++j)
            if (equal(std::u16string(1, alnums[i]), std::u16string(1, alnums[j])))
                return false;
    for (const char16_t* pair : kContractionProbes) {
        // The hyphen is ignorable, so "c-h" equals "ch" only when the pair counts as two letters;
        // rules that take "ch" as one letter fail here.
        const std::u16string joined(pair), apart{pair[0], u'-', pair[1]};
        if (!equal(joined, apart))
            return false;
    }
    // "01" differing from "1" shows that digits are compared one by one, not as numbers.
    return !equal(u"01", u"1") && !equal(u"a01", u"a1");
}

namespace {

// Each byte's folded form: the lower-case letter or digit; 0 for what folding
// drops; 0xFF beyond ASCII.
constexpr std::array<unsigned char, 256> foldTable()
{
    std::array<unsigned char, 256> t{};
    // Bytes from 0x80 up map to 0xFF so that foldAscii can reject text beyond ASCII with one
    // lookup per byte.
    for (int c = 0; c < 256; ++c)
        t[c] = c >= 0x80 ? 0xFF : isAsciiAlnum(static_cast<char16_t>(c)) ? static_cast<unsigned char>(lowerAscii(static_cast<char16_t>(c))) : 0;
    return t;
}
constexpr std::array<unsigned char, 256> kFold = foldTable();

// The folded form into `out`, which has room for the whole text; its length,
// or -1 when the text holds a byte beyond ASCII.
std::ptrdiff_t foldAscii(std::string_view text, char* out)
{
    char* to = out;
    for (const char c : text) {
        // Every byte is written, but the cursor only advances past kept ones, so a dropped byte is
        // overwritten by the next. Example: "Don't" folds to "dont", length 4.
        const unsigned char f = kFold[static_cast<unsigned char>(c)];
        if (f == 0xFF)
            return -1;
        *to = static_cast<char>(f);
        to += f != 0;
    }
    return to - out;
}

}  // namespace

bool Fold_Ascii_Word(std::string_view text, std::string& out)
{
    // Folding never lengthens the text, so this size is enough; on false, out keeps this size with
    // partial content.
    out.resize(text.size());
    const std::ptrdiff_t length = foldAscii(text, out.data());
    if (length < 0)
        return false;
    out.resize(static_cast<size_t>(length));
    return true;
}

// ---------------------------------------------------------------------------

namespace {

struct KeyHash {
    using is_transparent = void;
    // Hashing through string_view gives a std::string key the same hash as a view of it.
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};


// A hash of a short key, eight bytes at a time.
std::uint64_t hashOf(std::string_view key)
{
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
    // The length seeds the hash, so keys that pack into the same chunk bytes but differ in length
    // still hash apart. Eight-byte chunks are copied with memcpy so the key needs no alignment;
    // the tail bytes are packed low byte first into one last chunk.
    std::uint64_t h = key.size() * kMultiplier;
    size_t at = 0;
    for (; at + 8 <= key.size(); at += 8) {
        std::uint64_t chunk;
        std::memcpy(&chunk, key.data() + at, 8);
        h = (h ^ chunk) * kMultiplier;
        h ^= h >> 29;
    }
    if (at < key.size()) {
        std::uint64_t chunk = 0;
        for (unsigned shift = 0; at < key.size(); ++at, shift += 8)
            chunk |= std::uint64_t{static_cast<unsigned char>(key[at])} << shift;
        h = (h ^ chunk) * kMultiplier;
        h ^= h >> 29;
    }
    return h;
}

// Lists of record positions under a key, in group-table order, in an
// open-addressing table: one probe of a few bytes' hash for most lookups.
class KeyedLists {
public:
    void clear()
    {
        slots_.clear();
        keys_.clear();
        records_.clear();
    }

    template <typename KeyOf>
    void build(int n, KeyOf&& keyOf)
    {
        std::unordered_map<std::string, std::vector<std::uint16_t>, KeyHash, std::equal_to<>> lists;
        // Positions enter each key's list in rising order of i, which keeps every list in
        // group-table order.
        for (int i = 0; i < n; ++i)
            lists[std::string(keyOf(i))].push_back(static_cast<std::uint16_t>(i));
        clear();
        // The slot count is a power of two, at least 16 and at least twice the number of keys, so
        // masking the hash picks a slot and probing always reaches an empty one. Example: 20 keys
        // need 40 slots, which gives 64.
        size_t size = 16;
        while (size < lists.size() * 2)
            size *= 2;
        slots_.assign(size, Slot{});
        records_.reserve(static_cast<size_t>(n));
        // Keys and lists are appended to two shared arrays, and each slot records its offsets and
        // lengths; every list has at least one entry, so a zero listLength marks an empty slot.
        for (auto& [key, list] : lists) {
            Slot slot;
            slot.hash = hashOf(key);
            slot.keyOffset = static_cast<std::uint32_t>(keys_.size());
            slot.keyLength = static_cast<std::uint32_t>(key.size());
            slot.listOffset = static_cast<std::uint32_t>(records_.size());
            slot.listLength = static_cast<std::uint32_t>(list.size());
            keys_ += key;
            records_.insert(records_.end(), list.begin(), list.end());
            size_t at = slot.hash & (slots_.size() - 1);
            while (slots_[at].listLength != 0)
                at = (at + 1) & (slots_.size() - 1);
            slots_[at] = slot;
        }
    }

    std::span<const std::uint16_t> find(std::string_view key) const
    {
        if (slots_.empty())
            return {};
        const std::uint64_t hash = hashOf(key);
        // Linear probing stops at the first empty slot; the stored hash is compared first, so most
        // mismatches never compare key bytes. The span points into records_ and lasts until the
        // next build or clear.
        for (size_t at = hash & (slots_.size() - 1);; at = (at + 1) & (slots_.size() - 1)) {
            const Slot& slot = slots_[at];
            if (slot.listLength == 0)
                return {};
            if (slot.hash == hash && std::string_view(keys_).substr(slot.keyOffset, slot.keyLength) == key)
                return std::span<const std::uint16_t>(records_.data() + slot.listOffset, slot.listLength);
        }
    }

private:
    struct Slot {
        std::uint64_t hash = 0;
        std::uint32_t keyOffset = 0, keyLength = 0;
        std::uint32_t listOffset = 0, listLength = 0;  // no list: an empty slot
    };
    std::vector<Slot> slots_;            // a power of two, at most half full
    std::string keys_;                   // the keys, one after the other
    std::vector<std::uint16_t> records_;  // the lists, one after the other
};

}  // namespace

struct CollationIndex::Impl {
    std::unique_ptr<WordCollator> collator;
    KeyedLists sorted;   // by sort key; built on the first lookup that needs it
    KeyedLists folded;   // by folded ASCII form, when `byFold`
    bool sortedBuilt = false;
    bool byFold = false;
    const LexiconStore* builtFor = nullptr;
    std::uint64_t builtGeneration = 0;
    int builtWordCount = -1;
    std::u16string wide;
    std::string keyBuffer;

    WordCollator& coll()
    {
        if (!collator)
            collator = std::make_unique<WordCollator>();
        return *collator;
    }

    bool current(const LexiconStore& lexicon) const
    {
        // Comparing address, generation and word count catches a different lexicon object as well
        // as changes to the same one.
        return builtFor == &lexicon && builtGeneration == lexicon.generation &&
               builtWordCount == lexicon.wordCount();
    }

    static int recordCount(const LexiconStore& lexicon) { return std::min<int>(lexicon.wordCount(), kWordSlots); }

    // The folded lookup stands in for the sort keys only when every record
    // word is ASCII, ASCII reads as itself in cp1252, and the collator folds.
    bool foldable(const LexiconStore& lexicon)
    {
        const int n = recordCount(lexicon);
        for (int i = 0; i < n; ++i)
            if (!Fold_Ascii_Word(lexicon.groups[i].word, keyBuffer))
                return false;
        // Bytes 0 to 127 must convert to the same UTF-16 units; otherwise folded cp1252 bytes
        // would not stand for what the collator compares.
        std::string ascii(128, '\0');
        for (int c = 0; c < 128; ++c)
            ascii[static_cast<size_t>(c)] = static_cast<char>(c);
        const std::u16string_view units = Cp1252_To_Utf16(ascii, wide);
        for (int c = 0; c < 128; ++c)
            if (units.size() != 128 || units[static_cast<size_t>(c)] != static_cast<char16_t>(c))
                return false;
        return coll().foldsAscii();
    }

    void build(const LexiconStore& lexicon)
    {
        sorted.clear();
        sortedBuilt = false;
        folded.clear();
        byFold = foldable(lexicon);
        if (byFold) {
            // The lambda returns a view into keyBuffer, which KeyedLists::build copies into a
            // std::string before it asks for the next key.
            folded.build(recordCount(lexicon), [&](int i) -> std::string_view {
                Fold_Ascii_Word(lexicon.groups[i].word, keyBuffer);
                return keyBuffer;
            });
        }
        builtFor = &lexicon;
        builtGeneration = lexicon.generation;
        builtWordCount = lexicon.wordCount();
    }

    const KeyedLists& sortedLists(const LexiconStore& lexicon)
    {
        // Sort keys take a collator call per record, so they are made only on the first lookup
        // that cannot use the folded table.
        if (!sortedBuilt) {
            sorted.build(recordCount(lexicon), [&](int i) {
                return coll().sortKey(Cp1252_To_Utf16(lexicon.groups[i].word, wide), keyBuffer);
            });
            sortedBuilt = true;
        }
        return sorted;
    }
};

CollationIndex::CollationIndex() : impl_(std::make_unique<Impl>()) {}
CollationIndex::~CollationIndex() = default;

const WordCollator& CollationIndex::collator() { return impl_->coll(); }

bool CollationIndex::foldsAsciiWords() const { return impl_->byFold; }

void CollationIndex::refresh(const LexiconStore& lexicon)
{
    if (impl_->current(lexicon))
        return;
    impl_->build(lexicon);
    ++rebuilds_;
}

std::span<const std::uint16_t> CollationIndex::candidates(const LexiconStore& lexicon, std::string_view cp1252Word)
{
    Impl& d = *impl_;
    if (!d.current(lexicon))
        refresh(lexicon);
    if (d.byFold) {
        char folded[64];
        // Words of up to 64 bytes fold into a stack buffer and longer ones into keyBuffer. A word
        // with a byte beyond ASCII fails both and falls through to the sort-key lookup, which
        // covers every record.
        const std::ptrdiff_t length = cp1252Word.size() <= sizeof folded ? foldAscii(cp1252Word, folded) : -1;
        if (length >= 0)
            return d.folded.find(std::string_view(folded, static_cast<size_t>(length)));
        if (cp1252Word.size() > sizeof folded && Fold_Ascii_Word(cp1252Word, d.keyBuffer))
            return d.folded.find(d.keyBuffer);
    }
    // The table is built before the word's sort key is made, because building also writes
    // keyBuffer; in the other order the key would be overwritten before find reads it.
    const KeyedLists& sorted = d.sortedLists(lexicon);
    return sorted.find(d.coll().sortKey(Cp1252_To_Utf16(cp1252Word, d.wide), d.keyBuffer));
}

}  // namespace vx
