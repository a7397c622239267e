/*
 * Reads, checks and writes the context model's file, and answers lookups and scoring queries from
 * the tables it builds. Encode_Context_Model lays out the header and payload that Parse checks
 * field by field before any table is built. Parse fills two open-addressing tables (words and word
 * classes) and points weights_ at the weight section. score sums, for each member, the weights its
 * slot holds on the line every feature hashes to, and decide turns those scores into a best member
 * and a confidence. judge chains feature extraction, score and decide over a reused scratch
 * buffer.
 */
#include "common/context_model.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>

namespace vx::context {
namespace {

constexpr char kMagic[8] = {'V', 'X', 'C', 'T', 'X', 'M', 'D', 'L'};
// Bytes per word record: 8 key, 4 set, 1 slot, 3 zero, 4 score scale, 4 zero.
constexpr std::size_t kWordRecord = 24;
// Parse refuses line bits outside this range; at the top, 2^21 lines of 8 two-byte weights is the
// 32 MB noted, which fits under the 40 MB size Open accepts.
constexpr int kMinLineBits = 4, kMaxLineBits = 21;  // 2^21 lines of 16 bytes: 32 MB

// Writes the low `bytes` bytes of v lowest first, so the file is little-endian on any machine.
void put(std::string& out, std::uint64_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void putFloat(std::string& out, float f) { put(out, std::bit_cast<std::uint32_t>(f), 4); }

// Inverse of put; the caller must make sure at + bytes lies within `in`, since nothing here checks
// it.
std::uint64_t get(std::string_view in, std::size_t at, int bytes)
{
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= static_cast<std::uint64_t>(static_cast<unsigned char>(in[at + static_cast<std::size_t>(i)])) << (8 * i);
    return v;
}
float getFloat(std::string_view in, std::size_t at) { return std::bit_cast<float>(static_cast<std::uint32_t>(get(in, at, 4))); }

// Rounds up to a multiple of 8: 27 gives 32, 16 stays 16.
std::size_t padded(std::size_t n) { return (n + 7) / 8 * 8; }

// Fills `why` only when the caller asked for a reason, and gives the null model every failed check
// returns.
std::unique_ptr<ContextModel> refuse(std::string* why, const char* reason)
{
    if (why)
        *why = reason;
    return nullptr;
}

}  // namespace

// Folds the payload eight bytes at a time as little-endian words, then the remaining bytes one at
// a time; an empty payload gives kFnvOffset.
std::uint64_t Payload_Checksum(std::string_view payload)
{
    std::uint64_t h = kFnvOffset;
    std::size_t i = 0;
    for (; i + 8 <= payload.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, payload.data() + i, 8);
        // memcpy gives the machine's byte order; on a big-endian machine the word is read again as
        // little-endian so the checksum is the same everywhere.
        if constexpr (std::endian::native == std::endian::big)
            word = get(payload, i, 8);
        h = (h ^ word) * 0x100000001B3ull;
        h ^= h >> 29;
    }
    for (; i < payload.size(); ++i)
        h = (h ^ static_cast<unsigned char>(payload[i])) * 0x100000001B3ull;
    return h;
}

std::string Encode_Context_Model(ModelContents m)
{
    // Parse refuses any word or class list whose keys are not strictly increasing, so both are
    // sorted here; contents with two equal keys still give a file Parse refuses.
    std::sort(m.words.begin(), m.words.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
    std::sort(m.classes.begin(), m.classes.end());
    std::string payload;
    for (const ModelContents::Word& w : m.words) {
        put(payload, w.key, 8);
        put(payload, w.set, 4);
        put(payload, w.slot, 1);
        put(payload, 0, 3);
        putFloat(payload, w.scoreScale);
        put(payload, 0, 4);
    }
    for (const auto& c : m.classes)
        put(payload, c.first, 8);
    for (const auto& c : m.classes)
        put(payload, c.second, 1);
    // Padding to 8 makes the weight section start on an 8-byte boundary (the 96-byte header is a
    // multiple of 8 too), which lets Parse use the weights in place as int16 values.
    payload.resize(padded(payload.size()), '\0');
    for (const std::int16_t w : m.weights)
        put(payload, static_cast<std::uint16_t>(w), 2);

    // Header fields sit at fixed offsets that Parse reads back: version at 8, header size at 12,
    // checksum at 16, payload size at 24, inputs hash at 32, line bits at 40, counts at 44 and 48,
    // the three floats at 52, 56 and 60.
    std::string out(kMagic, sizeof kMagic);
    put(out, kModelVersion, 4);
    put(out, kModelHeaderSize, 4);
    put(out, Payload_Checksum(payload), 8);
    put(out, payload.size(), 8);
    put(out, m.inputsHash, 8);
    put(out, static_cast<std::uint32_t>(m.lineBits), 4);
    put(out, m.words.size(), 4);
    put(out, m.classes.size(), 4);
    putFloat(out, m.weightScale);
    putFloat(out, m.temperature);
    putFloat(out, m.threshold);
    // Zero-fills the rest of the header to its 96 bytes; the checksum covers only the payload.
    out.resize(kModelHeaderSize, '\0');
    return out + payload;
}

std::unique_ptr<ContextModel> ContextModel::Open(const std::string& path, std::string* why)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return refuse(why, "the model file cannot be opened");
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // Files over 40 MB are refused before anything is read.
    if (size < 0 || static_cast<std::uint64_t>(size) > (std::uint64_t{40} << 20))
        return refuse(why, "the model file has an impossible size");
    in.seekg(0);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!in.read(bytes.data(), size))
        return refuse(why, "the model file cannot be read");
    // The bytes are moved, so Parse can keep them and point at its weights without a copy.
    return Parse(std::move(bytes), why);
}

std::unique_ptr<ContextModel> ContextModel::Parse(std::string_view bytes, std::string* why)
{
    // Copies the view, because the model must own the bytes its weights point into.
    return Parse(std::string(bytes), why);
}

std::unique_ptr<ContextModel> ContextModel::Parse(std::string&& file, std::string* why)
{
    const std::string_view bytes = file;
    if (bytes.size() < kModelHeaderSize || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return refuse(why, "not a context model file");
    if (get(bytes, 8, 4) != kModelVersion || get(bytes, 12, 4) != kModelHeaderSize)
        return refuse(why, "a context model of another version");
    const std::uint64_t payloadSize = get(bytes, 24, 8);
    // The size must match exactly, so both a cut and an extended file are refused before the
    // checksum is worked out.
    if (payloadSize != bytes.size() - kModelHeaderSize)
        return refuse(why, "the model file is cut short or too long");
    const std::string_view payload = bytes.substr(kModelHeaderSize);
    if (Payload_Checksum(payload) != get(bytes, 16, 8))
        return refuse(why, "the model file is damaged (checksum)");
    const auto lineBits = static_cast<int>(get(bytes, 40, 4));
    const std::uint64_t words = get(bytes, 44, 4), classes = get(bytes, 48, 4);
    if (lineBits < kMinLineBits || lineBits > kMaxLineBits)
        return refuse(why, "the model file has an impossible table size");
    const std::uint64_t weightCount = (std::uint64_t{1} << lineBits) * kSlotsPerLine;
    // Example: 2 words take 48 bytes, 3 classes take 27 bytes padded to 32, and line bits 4 give
    // 16 x 8 weights of 2 bytes, so the payload must be exactly 48 + 32 + 256 = 336 bytes.
    const std::uint64_t classesEnd = words * kWordRecord + padded(classes * 9);
    if (classesEnd + weightCount * 2 != payload.size())
        return refuse(why, "the model file's sections do not add up");
    const float scale = getFloat(bytes, 52), temperature = getFloat(bytes, 56), threshold = getFloat(bytes, 60);
    // Temperature must be positive; the negated form also refuses NaN in any setting.
    if (!(std::isfinite(scale) && std::isfinite(temperature) && temperature > 0 && std::isfinite(threshold)))
        return refuse(why, "the model file has impossible settings");

    auto model = std::unique_ptr<ContextModel>(new ContextModel());
    model->lineBits_ = lineBits;
    model->scale_ = scale;
    model->temperature_ = temperature;
    model->threshold_ = threshold;
    model->inputsHash_ = get(bytes, 32, 8);
    model->wordCount_ = static_cast<std::size_t>(words);

    // Words into an open-addressing table at most half full.
    std::size_t tableSize = 16;
    // Smallest power of two, at least 16, that is at least twice the word count: 20 words give 64
    // slots, so there is always an empty slot and every probe loop ends.
    while (tableSize < 2 * words)
        tableSize *= 2;
    model->wordTable_.assign(tableSize, Entry{});
    std::uint64_t previous = 0;
    for (std::uint64_t i = 0; i < words; ++i) {
        const std::size_t at = static_cast<std::size_t>(i * kWordRecord);
        Entry e{get(payload, at, 8), Set_Key(static_cast<std::uint32_t>(get(payload, at + 8, 4))),
                static_cast<std::uint32_t>(get(payload, at + 12, 1)), getFloat(payload, at + 16)};
        // Key 0 marks an empty slot, so it cannot be stored; strictly increasing keys rule out
        // duplicates that findWord could not reach; slot must index within an 8-weight line.
        if (e.key == 0 || (i > 0 && e.key <= previous) || e.slot >= kSlotsPerLine || !std::isfinite(e.scoreScale) ||
            e.scoreScale <= 0)
            return refuse(why, "the model file's word list is damaged");
        previous = e.key;
        // Linear probing from the mixed key, wrapping with the power-of-two mask; findWord probes
        // the same way.
        std::size_t slot = static_cast<std::size_t>(Mix(e.key)) & (tableSize - 1);
        while (model->wordTable_[slot].key != 0)
            slot = (slot + 1) & (tableSize - 1);
        model->wordTable_[slot] = e;
    }
    const std::size_t classAt = static_cast<std::size_t>(words * kWordRecord);
    std::size_t classSize = 16;
    while (classSize < 2 * classes)
        classSize *= 2;
    model->classTable_.assign(classSize, {0, 0});
    previous = 0;
    for (std::size_t i = 0; i < classes; ++i) {
        const std::uint64_t key = get(payload, classAt + 8 * i, 8);
        if (key == 0 || (i > 0 && key <= previous))
            return refuse(why, "the model file's word classes are damaged");
        previous = key;
        std::size_t slot = static_cast<std::size_t>(Mix(key)) & (classSize - 1);
        while (model->classTable_[slot].first != 0)
            slot = (slot + 1) & (classSize - 1);
        // The class bytes follow all the class keys, so class i is at classAt + 8 * classes + i.
        model->classTable_[slot] = {key, static_cast<std::uint8_t>(get(payload, classAt + 8 * classes + i, 1))};
    }
    const std::size_t weightsAt = static_cast<std::size_t>(classesEnd);
    // The weights are used where they lie in the file's bytes (the section
    // starts at a multiple of 8), turned around only on a big-endian machine.
    if constexpr (std::endian::native == std::endian::little) {
        // The move comes after every read through `bytes` and `payload`, which view this same
        // buffer; weights_ is then taken from the new owner's data.
        model->bytes_ = std::move(file);
        model->weights_ = reinterpret_cast<const std::int16_t*>(model->bytes_.data() + kModelHeaderSize + weightsAt);
    } else {
        // On a big-endian machine the weights are copied into swapped_ in native order, and
        // weights_ points there instead.
        model->swapped_.resize(static_cast<std::size_t>(weightCount));
        for (std::size_t i = 0; i < model->swapped_.size(); ++i)
            model->swapped_[i] = static_cast<std::int16_t>(get(payload, weightsAt + 2 * i, 2));
        model->weights_ = model->swapped_.data();
    }
    return model;
}

const ContextModel::Entry* ContextModel::findWord(std::uint64_t key) const
{
    // Key 0 is the empty marker and would match an empty slot, so it is answered as absent.
    if (wordTable_.empty() || key == 0)
        return nullptr;
    const std::size_t mask = wordTable_.size() - 1;
    for (std::size_t slot = static_cast<std::size_t>(Mix(key)) & mask;; slot = (slot + 1) & mask) {
        const Entry& e = wordTable_[slot];
        if (e.key == key)
            return &e;
        if (e.key == 0)
            return nullptr;
    }
}

int ContextModel::classOf(std::uint64_t key) const
{
    // -1 is the not-in-table answer WordClasses expects, which sends the caller to the token's
    // shape class.
    if (classTable_.empty() || key == 0)
        return -1;
    const std::size_t mask = classTable_.size() - 1;
    for (std::size_t slot = static_cast<std::size_t>(Mix(key)) & mask;; slot = (slot + 1) & mask) {
        const auto& [k, c] = classTable_[slot];
        if (k == key)
            return c;
        if (k == 0)
            return -1;
    }
}

void ContextModel::score(std::span<const std::uint64_t> features, std::span<const std::string_view> members,
                         std::vector<double>& scores) const
{
    // Members that are not modelled, and any member past the sixteenth, keep NaN.
    scores.assign(members.size(), std::numeric_limits<double>::quiet_NaN());
    const Entry* entries[kSlotsPerLine * 2] = {};
    const std::size_t n = std::min<std::size_t>(members.size(), std::size(entries));
    std::int32_t sum[std::size(entries)] = {};
    for (std::size_t m = 0; m < n; ++m)
        entries[m] = findWord(Word_Key(members[m]));
    // Members of one set share the line of each feature: one memory access
    // serves them all.
    for (std::size_t m = 0; m < n; ++m) {
        if (!entries[m])
            continue;
        const std::uint64_t setKey = entries[m]->setKey;
        bool done = false;
        // A set already summed by an earlier member is skipped; since m is the first member of its
        // set, the loop below starting at m reaches every member of that set.
        for (std::size_t k = 0; k < m; ++k)
            done = done || (entries[k] && entries[k]->setKey == setKey);
        if (done)
            continue;
        // The lines are scattered over the table: ask for them all before
        // adding, so that the memory fetches overlap.
        constexpr std::size_t kBatch = 64;
        const std::int16_t* lines[kBatch];
        for (std::size_t from = 0; from < features.size(); from += kBatch) {
            const std::size_t count = std::min(kBatch, features.size() - from);
            for (std::size_t i = 0; i < count; ++i) {
                // One line per feature for this set; every member of the set reads its own slot
                // from that same line.
                lines[i] = &weights_[static_cast<std::size_t>(Line_Of(features[from + i], setKey, lineBits_)) * kSlotsPerLine];
                __builtin_prefetch(lines[i]);
            }
            for (std::size_t k = m; k < n; ++k) {
                if (!entries[k] || entries[k]->setKey != setKey)
                    continue;
                const std::uint32_t slot = entries[k]->slot;
                for (std::size_t i = 0; i < count; ++i)
                    sum[k] += lines[i][slot];
            }
        }
    }
    for (std::size_t m = 0; m < n; ++m)
        if (entries[m])
            scores[m] = sum[m] * scale_ * entries[m]->scoreScale;
}

Judgement ContextModel::decide(std::span<const double> scores, int written, double minimum) const
{
    Judgement j;
    // Nothing is judged when the written member is out of range or has no model.
    if (written < 0 || static_cast<std::size_t>(written) >= scores.size() || std::isnan(scores[written]))
        return j;
    int best = -1, scored = 0;
    for (std::size_t m = 0; m < scores.size(); ++m) {
        if (std::isnan(scores[m]))
            continue;
        ++scored;
        // The strict comparison keeps the first of equal scores.
        if (best < 0 || scores[m] > scores[static_cast<std::size_t>(best)])
            best = static_cast<int>(m);
    }
    if (scored < 2)
        return j;
    double total = 0;
    for (const double s : scores)
        if (!std::isnan(s))
            total += std::exp(s - scores[static_cast<std::size_t>(best)]);
    j.judged = true;
    j.best = best;
    // Against another member, only the word as written is in question: the
    // confidence is the best member's share of the two.
    j.confidence = best == written ? 1.0 / total
                                   : 1.0 / (1.0 + std::exp(scores[static_cast<std::size_t>(written)] -
                                                           scores[static_cast<std::size_t>(best)]));
    // Never a suggestion when the written word is best, whatever the confidence.
    j.suggest = best != written && j.confidence >= (minimum < 0 ? threshold_ : minimum);
    return j;
}

Judgement ContextModel::judge(const Sentence& sentence, std::span<const std::string_view> members, int written,
                              JudgeScratch& scratch, double minimum) const
{
    scratch.features.clear();
    // The model itself serves as the word-class table for the features.
    Extract_Features(sentence, *this, scratch.features);
    score(scratch.features, members, scratch.scores);
    return decide(scratch.scores, written, minimum);
}

}  // namespace vx::context
