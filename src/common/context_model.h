#pragma once
// The context model: which member of a group of commonly confused words fits
// a sentence best, and how sure that is. Every modelled word has a weight per
// feature of the words around it (softmax regression, trained on the
// Brown corpus by tools/context_model); the members of one group score the
// same features, and the best score wins.
//
// The file (little-endian; see Encode_Context_Model):
//   header, 96 bytes: "VXCTXMDL", version, header size, payload checksum,
//     payload size, hash of the training inputs, line bits, word count,
//     class count, weight scale, temperature, threshold
//   words:   word count x (u64 word key, u32 set, u8 slot, 3 bytes zero,
//            f32 score scale, 4 bytes zero), by key
//   classes: class count x u64 word key, by key; then class count x u8 class,
//            padded with zeros to a multiple of 8
//   weights: 2^line bits lines x 8 slots x i16
// A missing, short or damaged file gives no model: nothing is judged.
#include "common/context_features.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vx::context {

inline constexpr char kModelFile[] = "Model/context.vxm";  // in the program folder
inline constexpr std::uint32_t kModelVersion = 1;
inline constexpr std::size_t kModelHeaderSize = 96;

// Everything a model file holds, as the training tool builds it.
struct ModelContents {
    struct Word {
        std::uint64_t key = 0;
        std::uint32_t set = 0;
        std::uint8_t slot = 0;
        float scoreScale = 1.0f;  // 1 / the temperature that makes the set's confidences match its accuracy
    };
    std::vector<Word> words;
    std::vector<std::pair<std::uint64_t, std::uint8_t>> classes;  // word key -> learnt class
    int lineBits = 0;
    std::vector<std::int16_t> weights;  // 2^lineBits x kSlotsPerLine
    float weightScale = 1.0f;
    float temperature = 1.0f;  // the temperature over all sets, for the report
    float threshold = 1.0f;
    std::uint64_t inputsHash = 0;
};

// The file's bytes for the contents (words and classes sorted by key here).
std::string Encode_Context_Model(ModelContents contents);

// What the model says about one found word.
struct Judgement {
    bool judged = false;     // the written word and another member have a model
    int best = -1;           // the member that fits best (index into the members)
    double confidence = 0;   // 0 to 1: that member's share of its own and the written word's likelihood,
                             // or of all members' when it is the written word
    bool suggest = false;    // best is not the written word, and sure enough
};

// Reused from one judgement to the next, so that judging allocates nothing.
struct JudgeScratch {
    Sentence sentence;
    std::vector<std::uint64_t> features;
    std::vector<double> scores;
};

class ContextModel : public WordClasses {
public:
    // Null when the file is missing, short or damaged; `why` then says why.
    static std::unique_ptr<ContextModel> Open(const std::string& path, std::string* why = nullptr);
    static std::unique_ptr<ContextModel> Parse(std::string_view bytes, std::string* why = nullptr);
    static std::unique_ptr<ContextModel> Parse(std::string&& bytes, std::string* why = nullptr);

    bool hasWord(std::string_view token) const { return findWord(Word_Key(token)) != nullptr; }
    int classOf(std::uint64_t key) const override;

    // Scores the members (tokens as Normalize_Token gives them) against the
    // features; members without a model score nothing. `scores` gets one
    // value per member (NaN for those without a model), in units where a
    // difference of one is a likelihood ratio of e.
    void score(std::span<const std::uint64_t> features, std::span<const std::string_view> members,
               std::vector<double>& scores) const;

    // Judges the members of a group for the sentence's target, written as
    // member `written`. A suggestion needs a confidence of at least `minimum`
    // (the model's own threshold when negative).
    Judgement judge(const Sentence& sentence, std::span<const std::string_view> members, int written,
                    JudgeScratch& scratch, double minimum = -1) const;
    // The same from scores already made.
    Judgement decide(std::span<const double> scores, int written, double minimum = -1) const;

    double threshold() const { return threshold_; }
    double temperature() const { return temperature_; }
    std::uint64_t inputsHash() const { return inputsHash_; }
    std::size_t wordCount() const { return wordCount_; }

private:
    struct Entry {
        std::uint64_t key = 0;
        std::uint64_t setKey = 0;
        std::uint32_t slot = 0;
        double scoreScale = 1;
    };
    const Entry* findWord(std::uint64_t key) const;

    std::vector<Entry> wordTable_;  // open addressing, empty key 0
    std::vector<std::pair<std::uint64_t, std::uint8_t>> classTable_;  // open addressing, empty key 0
    std::string bytes_;                 // the file as read
    std::vector<std::int16_t> swapped_;  // the weights in this machine's order, when it is not little-endian
    const std::int16_t* weights_ = nullptr;
    std::size_t wordCount_ = 0;
    int lineBits_ = 0;
    double scale_ = 1, temperature_ = 1, threshold_ = 1;
    std::uint64_t inputsHash_ = 0;
};

// The key a set of words is stored under.
inline std::uint64_t Set_Key(std::uint32_t set) { return Mix(set + 0x5E75ull); }

// Checksum of the payload: 64-bit words folded FNV-style, then the tail bytes.
std::uint64_t Payload_Checksum(std::string_view payload);

}  // namespace vx::context
