#include "common/collation_index.h"

#include "common/lexicon_store.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <unordered_map>
#include <vector>

#include <unicode/ucol.h>
#include <unicode/uloc.h>

namespace vx {
namespace {

// cp1252 bytes 0x80 to 0x9F; the five unassigned bytes keep their value, as
// ICU's converter does.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

const UChar* uchars(std::u16string_view s) { return reinterpret_cast<const UChar*>(s.data()); }

}  // namespace

std::u16string_view Cp1252_To_Utf16(std::string_view cp1252, std::u16string& buffer)
{
    buffer.resize(cp1252.size());
    for (size_t i = 0; i < cp1252.size(); ++i) {
        const auto byte = static_cast<unsigned char>(cp1252[i]);
        buffer[i] = (byte >= 0x80 && byte < 0xA0) ? kHighControls[byte - 0x80] : char16_t(byte);
    }
    return buffer;
}

// ---------------------------------------------------------------------------

struct WordCollator::Impl {
    UCollator* collator = nullptr;
    ~Impl()
    {
        if (collator)
            ucol_close(collator);
    }
};

std::string WordCollator::collationLocale()
{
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
    if (U_FAILURE(status)) {
        status = U_ZERO_ERROR;
        impl_->collator = ucol_open("", &status);
    }
    if (!impl_->collator)
        return;
    status = U_ZERO_ERROR;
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

// ---------------------------------------------------------------------------

namespace {

struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct Span {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
};

}  // namespace

struct CollationIndex::Impl {
    std::unique_ptr<WordCollator> collator;
    std::unordered_map<std::string, Span, KeyHash, std::equal_to<>> keys;
    std::vector<std::uint16_t> records;  // the lists, one after the other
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
        return builtFor == &lexicon && builtGeneration == lexicon.generation &&
               builtWordCount == lexicon.wordCount();
    }

    void build(const LexiconStore& lexicon)
    {
        std::unordered_map<std::string, std::vector<std::uint16_t>, KeyHash, std::equal_to<>> lists;
        const int n = std::min<int>(lexicon.wordCount(), kWordSlots);
        for (int i = 0; i < n; ++i) {
            const std::string_view key = coll().sortKey(Cp1252_To_Utf16(lexicon.groups[i].word, wide), keyBuffer);
            lists[std::string(key)].push_back(static_cast<std::uint16_t>(i));
        }
        keys.clear();
        records.clear();
        records.reserve(static_cast<size_t>(n));
        for (auto& [key, list] : lists) {
            keys.emplace(key, Span{static_cast<std::uint32_t>(records.size()), static_cast<std::uint32_t>(list.size())});
            records.insert(records.end(), list.begin(), list.end());
        }
        builtFor = &lexicon;
        builtGeneration = lexicon.generation;
        builtWordCount = lexicon.wordCount();
    }
};

CollationIndex::CollationIndex() : impl_(std::make_unique<Impl>()) {}
CollationIndex::~CollationIndex() = default;

const WordCollator& CollationIndex::collator() { return impl_->coll(); }

void CollationIndex::refresh(const LexiconStore& lexicon)
{
    if (impl_->current(lexicon))
        return;
    impl_->build(lexicon);
    ++rebuilds_;
}

std::span<const std::uint16_t> CollationIndex::candidates(const LexiconStore& lexicon, std::string_view cp1252Word)
{
    refresh(lexicon);
    const std::string_view key = impl_->coll().sortKey(Cp1252_To_Utf16(cp1252Word, impl_->wide), impl_->keyBuffer);
    const auto it = impl_->keys.find(key);
    if (it == impl_->keys.end())
        return {};
    return std::span<const std::uint16_t>(impl_->records.data() + it->second.offset, it->second.length);
}

}  // namespace vx
