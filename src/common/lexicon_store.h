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
    // Group records the last load found unusable (beyond a short group file,
    // word differing from its line, count 0 or above 8, member index at or
    // beyond the word count) and replaced by a group of their own word alone.
    int repairedGroups = 0;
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

// The word as a group record holds it (at most 32 characters).
std::string Record_Word(std::string_view word);
// A record listing only its own word.
GroupRecord Own_Group(std::string_view word, int index);

// Splits file content into lexicon lines, each ending in CR LF. A line too
// long for its 136-character slot is cut to 133 characters and CR LF, so that
// line n stays word n. At most maxLines lines; dropEmpty skips lines that are
// empty (the block ends of the factory lexicon).
std::vector<std::string> Split_Lexicon_Lines(std::string_view content, size_t maxLines, bool dropEmpty);

// Full paths of the lexicon's files in the data folder.
std::string Lexicon_File_Path(const ProgramState& st);  // the user record's lexicon file name
std::string Factory_Lexicon_Path(const ProgramState& st);
std::string Group_File_Path(const ProgramState& st);
std::string Old_Lexicon_Path(const ProgramState& st);

// 0 when the word and usage make a storable line, otherwise kBadWordEntry.
int Check_Word_Entry(std::string_view word, std::string_view usage);
// 0 when a new word may be added: kBadWordEntry, kLexiconFull (2499 words
// stored) or kDuplicateWord (common/data_codes.h) otherwise.
int Check_New_Word(const ProgramState& st, std::string_view word, std::string_view usage);

// The lexicon store's operations (module 1 pushed by Load_Lexicon,
// Prepare_Lexicon, Alphabetise_Lexicon, Link_Groups, Insert_Word, Delete_Word).
// Every file is replaced whole (temporary file and rename); Insert_Word and
// Delete_Word change both files together (common/file_transaction.h), and
// change the tables only when the files were written.

// Loads the word table and the group table, preparing the lexicon first when
// the lexicon-prepared flag is 0. 0 or -107 (lexicon file cannot be opened).
// Corrupt data never stops the load: unusable group records become groups of
// their own word (LexiconStore::repairedGroups), excess lines are left out.
int Load_Lexicon(ProgramState& st);
// First run: the factory lexicon becomes the sorted lexicon file with its
// group file; sets the lexicon-prepared flag (in memory) to 1.
void Prepare_Lexicon(ProgramState& st);
// Sorts the lexicon file's lines, dropping empty ones, and rewrites it; every
// group record gets its word and, until linked, lists only its own word.
int Alphabetise_Lexicon(ProgramState& st);
// Builds the group records from the blocks of Old_Lexicon.dct and writes the
// group file. -107 when Old_Lexicon.dct cannot be read.
int Link_Groups(ProgramState& st);
// Inserts the word entry at its sorted place; the entry's index becomes the
// new word's index. 0, -107, kLexiconFull, kDuplicateWord or kBadWordEntry.
int Insert_Word(ProgramState& st);
// Removes word d from both files and tables and from every group.
// 0, -107 or kBadWordIndex.
int Delete_Word(ProgramState& st, int d);
// Stores the entry's line at its index and rewrites the lexicon file.
// 0, -107, kBadWordIndex or kBadWordEntry.
int Rewrite_Lexicon(ProgramState& st);
// Writes word count x 50 bytes of the group table; the block write's code.
int Save_Group_Table(ProgramState& st);

}  // namespace vx
