#pragma once
// The lexicon: the word table (one lexicon line per word, sorted), the group
// table (one 50-byte group record per word) and the operations that change them.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

struct ProgramState;

inline constexpr int kWordSlots = 2500;
inline constexpr int kMaxWords = 2499;        // one slot always stays spare
inline constexpr int kMaxLineChars = 135;     // with CR LF
inline constexpr int kGroupRecordSize = 50;
inline constexpr int kGroupWordChars = 32;
inline constexpr int kMaxGroupMembers = 8;

inline constexpr const char* kGroupLexiconFile = "Group_Lexicon.dct";
inline constexpr const char* kOldLexiconFile = "Old_Lexicon.dct";
inline constexpr const char* kTempLexiconFile = "Temp_Lexicon.dct";
inline constexpr const char* kFactoryFolder = "backup/";

struct GroupRecord {
    std::string word;  // at most 32 characters
    std::uint8_t count = 0;
    std::array<std::uint16_t, kMaxGroupMembers> members{};

    void encode(std::uint8_t* out) const;  // 50 bytes, little-endian
    static GroupRecord decode(const std::uint8_t* in);
};

struct WordEntry {
    std::int32_t index = 0;
    std::string word;   // cp1252
    std::string usage;  // cp1252
};

struct LexiconStore {
    std::vector<std::string> lines;  // lexicon line i (cp1252, CR LF kept) = word index i
    std::array<GroupRecord, kWordSlots> groups;
    WordEntry entry;
    // Raised by every change of the tables (load, insert, delete, rewrite), so
    // that what is built on them, such as the lookup index, knows to rebuild.
    std::uint64_t generation = 0;
    void changed() { ++generation; }

    std::uint16_t wordCount() const { return static_cast<std::uint16_t>(lines.size()); }
};

// Splitting a lexicon line: the word is the text before the first "=" less
// its last character; the usage the text after "= " up to the CR.
std::string Line_Word(std::string_view line);
std::string Line_Usage(std::string_view line);

}  // namespace vx
