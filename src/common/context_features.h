#pragma once
// How the context model sees a sentence: its words as tokens, the word class
// of each token and the features of the words around one of them. The program
// and the training tool share this code, so a sentence reads the same when
// the model is trained and when it is asked.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vx::context {

inline constexpr int kContextWords = 10;  // words on each side that count as the sentence's topic
inline constexpr int kSlotsPerLine = 8;   // members of a group whose weights share one line

// 64-bit FNV-1a.
inline constexpr std::uint64_t kFnvOffset = 1469598103934665603ull;
std::uint64_t Hash_Text(std::string_view text, std::uint64_t seed = kFnvOffset);
// A 64-bit finalizer (splitmix64's) that spreads every input bit.
constexpr std::uint64_t Mix(std::uint64_t x)
{
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBull;
    x ^= x >> 31;
    return x;
}

// The key of a word in the model: the hash of its token.
inline std::uint64_t Word_Key(std::string_view token) { return Hash_Text(token); }

// A token as the model knows it: ASCII letters in lower case, every kind of
// quotation mark as ", a number as 0.
std::string Normalize_Token(std::string_view token);

class WordClasses;

// The tokens of one sentence and the one being judged. Each token's key and
// word class are worked out once, however many of its words are judged.
class Sentence {
public:
    void clear();
    // Normalizes the token; [sourceStart, sourceEnd) is where it stands in the sentence as given.
    void add(std::string_view token, std::uint32_t sourceStart = 0, std::uint32_t sourceEnd = 0);
    int size() const { return static_cast<int>(spans_.size()); }
    std::string_view token(int i) const { return std::string_view(text_).substr(spans_[i].first, spans_[i].second); }
    std::uint64_t key(int i) const { return keys_[static_cast<std::size_t>(i)]; }
    int wordClass(int i, const WordClasses& classes) const;

    int target = -1;
    bool targetCapitalized = false;

private:
    friend bool Tokenize_Sentence(std::u16string_view text, std::size_t offset, Sentence& out);
    std::string text_;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> spans_;
    std::vector<std::uint64_t> keys_;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> sourceSpans_;  // where each token stands in the sentence as given
    mutable std::vector<std::int16_t> classes_;  // -1: not yet looked up
    std::u16string source_;                     // the sentence last tokenized
    mutable const WordClasses* classTable_ = nullptr;  // the table the classes come from
};

// Splits a sentence as the document component gives it (UTF-16) into tokens:
// a run of letters and digits, with an apostrophe or hyphen inside it, is one
// token; other marks are tokens of their own (a run of the same mark is one).
// The target is the token that starts at `offset` or covers it; false when
// no word token is there. The same sentence again (another word of it) is
// not split again.
bool Tokenize_Sentence(std::u16string_view text, std::size_t offset, Sentence& out);

// The word class of a token: from the model's table of classes when the
// token is in it, else a class by the token's shape.
class WordClasses {
public:
    virtual ~WordClasses() = default;
    virtual int classOf(std::uint64_t key) const = 0;  // -1 when the token is not in the table
};
inline constexpr int kShapeClasses = 8;  // classes 0-7 are shapes; learnt classes follow
int Shape_Class(std::string_view token);

// The hashed features of the sentence's target (its own token not among
// them), appended to `out`: the words and word classes next to it, their
// collocations of up to three, how the words next to it begin and end, and
// the words within ten on either side.
void Extract_Features(const Sentence& s, const WordClasses& classes, std::vector<std::uint64_t>& out);

// The line of the weight table that holds a feature's weights for a set of
// words (one slot per member).
inline std::uint64_t Line_Of(std::uint64_t feature, std::uint64_t setKey, int lineBits)
{
    return Mix(feature ^ (setKey * 0x9E3779B97F4A7C15ull)) >> (64 - lineBits);
}

}  // namespace vx::context
