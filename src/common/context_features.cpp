/*
 * Splits a UTF-16 sentence into lower-cased UTF-8 tokens, marks the word under a given offset as
 * the target and turns the target's surroundings into 64-bit feature hashes. Tokenize_Sentence
 * fills a Sentence with the normalised text, each token's span, Word_Key key and UTF-16 source
 * span, and keeps the source so that a later call on the same text only moves the target.
 * Extract_Features then reads keys and word classes around the target; classes come from a
 * WordClasses table or, for unknown keys, from Shape_Class, and are cached per table. Each feature
 * starts from Mix of its own id, so equal words in different templates hash apart.
 */
#include "common/context_features.h"

#include <algorithm>

namespace vx::context {
namespace {

bool isAsciiAlnum(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'); }

bool isQuote(char16_t c)
{
    return c == u'"' || c == u'`' || c == 0x201C || c == 0x201D || c == 0x201E || c == 0x00AB || c == 0x00BB;
}
bool isApostrophe(char16_t c) { return c == u'\'' || c == 0x2019; }

// Letters beyond ASCII count as word characters; punctuation, symbols and
// spaces of the Latin-1 and general-punctuation blocks do not.
bool isWordChar(char16_t c)
{
    if (c < 0x80)
        return isAsciiAlnum(c);
    // Latin-1 controls, punctuation and symbols lie below 0xC0; above it only the multiplication
    // and division signs are excluded.
    if (c < 0xC0 || c == 0xD7 || c == 0xF7)
        return false;
    if (c >= 0x2000 && c <= 0x2BFF)
        return false;
    // Surrogate halves and the byte-order mark are excluded, so a character beyond the BMP never
    // joins a word.
    return !(c >= 0xD800 && c < 0xE000) && c != 0xFEFF;
}

bool isSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == 0xA0 || c == 0x0B || c == 0x0C; }

void appendUtf8(char16_t c, std::string& out)
{
    // The typographic apostrophe is written as the ASCII one, so both spellings of don't give the
    // same token and key.
    if (c == 0x2019) {
        out.push_back('\'');
    } else if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

bool endsWith(std::string_view s, std::string_view suffix)
{
    // At least two characters must precede the suffix: its and tired match s and ed, while is, red
    // and sing do not.
    return s.size() > suffix.size() + 1 && s.substr(s.size() - suffix.size()) == suffix;
}

// Keys given to neighbour positions before the first token or after the last, with kEdgeClass as
// their class.
constexpr std::uint64_t kStart = 0x5354415254ull;  // beyond the sentence's first token
constexpr std::uint64_t kEnd = 0x454E44ull;        // beyond its last
constexpr int kEdgeClass = 250;

// Joins a part to a feature's hash; the weight table's line index mixes the
// result once more, so one multiply is enough here.
std::uint64_t combine(std::uint64_t h, std::uint64_t part)
{
    h = (h ^ part) * 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 32);
}

}  // namespace

std::uint64_t Hash_Text(std::string_view text, std::uint64_t seed)
{
    // An FNV-1a pass with the 64-bit prime, started from the seed.
    std::uint64_t h = seed;
    for (const char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

std::string Normalize_Token(std::string_view token)
{
    if (token.empty())
        return {};
    // Every quote spelling, doubled or curly UTF-8, becomes one double quote.
    if (token == "``" || token == "''" || token == "\"" || token == "\xE2\x80\x9C" || token == "\xE2\x80\x9D")
        return "\"";
    // Any token starting with a digit becomes 0, so all numbers share one key.
    if (token.front() >= '0' && token.front() <= '9')
        return "0";
    // Only ASCII capitals are lowered; other bytes are copied unchanged.
    std::string out(token);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

void Sentence::clear()
{
    text_.clear();
    spans_.clear();
    keys_.clear();
    sourceSpans_.clear();
    classes_.clear();
    source_.clear();
    classTable_ = nullptr;
    target = -1;
    targetCapitalized = false;
}

int Sentence::wordClass(int i, const WordClasses& classes) const
{
    // Classes are cached for one table at a time; a different table, or a reset by add or clear,
    // resizes the cache to the token count with every entry -1, meaning not yet computed.
    if (classTable_ != &classes) {
        classes_.assign(spans_.size(), -1);
        classTable_ = &classes;
    }
    std::int16_t& c = classes_[static_cast<std::size_t>(i)];
    if (c < 0) {
        const int learnt = classes.classOf(keys_[static_cast<std::size_t>(i)]);
        // A key the table does not know falls back to the token's shape class.
        c = static_cast<std::int16_t>(learnt >= 0 ? learnt : Shape_Class(token(i)));
    }
    return c;
}

void Sentence::add(std::string_view token, std::uint32_t sourceStart, std::uint32_t sourceEnd)
{
    const auto start = static_cast<std::uint32_t>(text_.size());
    // These are the only tokens Normalize_Token may change beyond lowering ASCII capitals; every
    // other token is lowered here in place with the same result.
    if (token.empty() || token == "``" || token == "''" || (token.front() >= '0' && token.front() <= '9') ||
        static_cast<unsigned char>(token.front()) >= 0x80) {
        text_ += Normalize_Token(token);
    } else {
        // The common case, without a string of its own.
        for (const char c : token)
            text_.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    spans_.emplace_back(start, static_cast<std::uint32_t>(text_.size()) - start);
    keys_.push_back(Word_Key(std::string_view(text_).substr(start)));
    sourceSpans_.emplace_back(sourceStart, sourceEnd);
    // The cache no longer matches the token count, so wordClass rebuilds it.
    classTable_ = nullptr;
}

bool Tokenize_Sentence(std::u16string_view text, std::size_t offset, Sentence& out)
{
    // Same text as the last full split: tokens, keys and cached classes stay, and only the first
    // token whose source span holds the offset is checked; it becomes the target only when it
    // begins with a word character.
    if (!out.source_.empty() && text == out.source_) {
        // Another word of the sentence last split: only the target moves.
        out.target = -1;
        out.targetCapitalized = false;
        for (int k = 0; k < out.size(); ++k) {
            const auto [start, end] = out.sourceSpans_[static_cast<std::size_t>(k)];
            if (offset >= start && offset < end) {
                if (isWordChar(text[start])) {
                    out.target = k;
                    out.targetCapitalized = text[start] >= u'A' && text[start] <= u'Z';
                }
                break;
            }
        }
        return out.target >= 0;
    }
    out.clear();
    std::string token;
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const char16_t c = text[i];
        if (isSpace(c)) {
            ++i;
            continue;
        }
        const size_t start = i;
        token.clear();
        if (isWordChar(c)) {
            while (i < n) {
                const char16_t d = text[i];
                // An apostrophe or hyphen stays inside a word only when a word character follows,
                // so don't and well-known are single tokens while a trailing hyphen ends the word.
                if (isWordChar(d)) {
                    appendUtf8(d, token);
                    ++i;
                } else if ((isApostrophe(d) || d == u'-') && i + 1 < n && isWordChar(text[i + 1])) {
                    appendUtf8(d, token);
                    ++i;
                } else {
                    break;
                }
            }
        } else {
            // A run of one repeated non-word character is one token: a quote run becomes a double
            // quote, other runs keep at most three characters, so a row of six dots gives three.
            while (i < n && text[i] == c)
                ++i;
            if (isQuote(c))
                token.push_back('"');
            else
                for (size_t k = start; k < i && k < start + 3; ++k)
                    appendUtf8(text[k], token);
        }
        // The first word token holding the offset becomes the target, taking the index add is
        // about to give it; only an ASCII capital counts as capitalised.
        if (offset >= start && offset < i && out.target < 0 && isWordChar(c)) {
            out.target = out.size();
            out.targetCapitalized = c >= u'A' && c <= u'Z';
        }
        out.add(token, static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(i));
    }
    out.source_.assign(text);
    return out.target >= 0;
}

int Shape_Class(std::string_view token)
{
    if (token.empty())
        return 0;
    const char first = token.front();
    // Tokens arrive normalised, so 0 marks a number, and a first byte that is neither a lowercase
    // letter nor beyond ASCII marks punctuation or a quote.
    if (first == '0')
        return 1;
    if (!((first >= 'a' && first <= 'z') || static_cast<unsigned char>(first) >= 0x80))
        return 7;
    // The order settles overlaps: well-being is 2, not 6, and a hyphenated plural is 6, not 5.
    if (endsWith(token, "ing"))
        return 2;
    if (endsWith(token, "ed"))
        return 3;
    if (endsWith(token, "ly"))
        return 4;
    if (token.find('-') != std::string_view::npos)
        return 6;
    if (endsWith(token, "s"))
        return 5;
    return 0;
}

void Extract_Features(const Sentence& s, const WordClasses& classes, std::vector<std::uint64_t>& out)
{
    constexpr int kSpan = 3;  // neighbours that form collocations
    // Expects s.target to be a token index, as after Tokenize_Sentence returned true; out is
    // appended to, never cleared.
    const int t = s.target;
    std::uint64_t w[2 * kSpan + 1];
    std::uint64_t c[2 * kSpan + 1];
    for (int k = -kSpan; k <= kSpan; ++k) {
        const int i = t + k;
        if (k == 0) {
            w[kSpan] = c[kSpan] = 0;
        } else if (i < 0 || i >= s.size()) {
            w[k + kSpan] = i < 0 ? kStart : kEnd;
            c[k + kSpan] = kEdgeClass;
        } else {
            w[k + kSpan] = s.key(i);
            c[k + kSpan] = static_cast<std::uint64_t>(s.wordClass(i, classes));
        }
    }
    const auto W = [&](int k) { return w[k + kSpan]; };
    const auto C = [&](int k) { return c[k + kSpan] * 0x9E3779B97F4A7C15ull + 0xC1A55ull; };
    const auto f1 = [&](std::uint64_t id, std::uint64_t a) { out.push_back(combine(Mix(id), a)); };
    const auto f2 = [&](std::uint64_t id, std::uint64_t a, std::uint64_t b) { out.push_back(combine(combine(Mix(id), a), b)); };
    const auto f3 = [&](std::uint64_t id, std::uint64_t a, std::uint64_t b, std::uint64_t d) {
        out.push_back(combine(combine(combine(Mix(id), a), b), d));
    };

    out.push_back(Mix(1));  // the word's own leaning
    f1(2, W(-1));
    f1(3, W(1));
    f1(4, W(-2));
    f1(5, W(2));
    f2(6, W(-2), W(-1));
    f2(7, W(1), W(2));
    f3(8, W(-3), W(-2), W(-1));
    f3(9, W(1), W(2), W(3));
    f2(10, W(-1), W(1));
    f3(11, W(-2), W(-1), W(1));
    f3(12, W(-1), W(1), W(2));
    f1(20, C(-1));
    f1(21, C(1));
    f2(22, C(-2), C(-1));
    f2(23, C(1), C(2));
    f2(24, C(-1), C(1));
    f2(25, W(-1), C(1));
    f2(26, C(-1), W(1));
    f3(27, C(-3), C(-2), C(-1));
    f3(28, C(1), C(2), C(3));
    f3(29, C(-2), C(-1), C(1));
    f3(30, C(-1), C(1), C(2));
    f3(31, W(-2), W(-1), C(1));
    f3(32, C(-1), W(1), W(2));
    // A capital counts only away from the first token.
    if (s.targetCapitalized && t > 0)
        out.push_back(Mix(40));
    // How the neighbours are spelt, for words the table of classes does not
    // know and for choices that hang on the next word's sound (an, a).
    const auto part = [&](int i, bool head, std::size_t n) -> std::uint64_t {
        if (i < 0 || i >= s.size())
            return i < 0 ? kStart : kEnd;
        const std::string_view token = s.token(i);
        // The neighbour's first or last n bytes, or the whole token when shorter: for apple, head
        // 1 is a, head 2 ap, tail 2 le; edges give their edge keys unhashed.
        const std::string_view piece = token.size() <= n ? token : (head ? token.substr(0, n) : token.substr(token.size() - n));
        return Hash_Text(piece, 0x70A47ull);
    };
    f1(41, part(t + 1, true, 1));
    f1(42, part(t + 1, true, 2));
    f1(43, part(t + 1, false, 2));
    f1(44, part(t - 1, false, 2));
    f2(45, part(t + 1, true, 1), W(-1));
    f1(46, part(t + 1, false, 3));
    f1(47, part(t - 1, false, 3));
    f1(48, part(t + 2, false, 2));
    f2(49, part(t - 1, false, 2), part(t + 1, false, 2));

    // The topic: the words within ten on either side, each once.
    const size_t topicStart = out.size();
    // kContextWords on either side, clipped to the sentence.
    const int from = std::max(0, t - kContextWords), to = std::min(s.size() - 1, t + kContextWords);
    for (int i = from; i <= to; ++i) {
        if (i == t)
            continue;
        const std::string_view token = s.token(i);
        const char first = token.empty() ? '\0' : token.front();
        // Numbers, punctuation and quotes are left out of the topic.
        if (!((first >= 'a' && first <= 'z') || static_cast<unsigned char>(first) >= 0x80))
            continue;
        const std::uint64_t f = combine(Mix(50), s.key(i));
        // Equal words give equal hashes, so searching from topicStart keeps each word once however
        // often it occurs, without comparing against the positional features.
        if (std::find(out.begin() + static_cast<std::ptrdiff_t>(topicStart), out.end(), f) == out.end())
            out.push_back(f);
    }
}

}  // namespace vx::context
