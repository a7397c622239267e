// The shipped factory lexicon and the coverage files generated from its
// states: the rules every word and note keeps, the confusions that must stand
// in one group, and the agreement between the prepared lexicon's word indexes
// and the bytes of the standard lexicon modes.
#include "common/ignore_states.h"
#include "common/lexicon_store.h"
#include "common/startup.h"
#include "common/word_rules.h"
#include "platform/codepage.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using vx::test::readFile;
using vx::test::stageDir;

namespace {

// One non-empty line of the factory lexicon. word and usage are what Line_Word and Line_Usage
// return for the line with CR LF put back, and block is the position in FactoryLexicon::blocks of
// the block that holds the line. The line-form test expects line to equal word, " = " and usage.
struct Entry {
    std::string line;  // as stored, without CR LF
    std::string word;
    std::string usage;
    size_t block = 0;
};

// The factory lexicon as shipped: its bytes, its non-empty lines in file
// order, and its blocks as lists of entry positions.
struct FactoryLexicon {
    std::string bytes;
    std::vector<std::string> lines;  // every line, empty ones included, CR LF removed
    // Only the non-empty lines, in file order; the positions stored in blocks index into this
    // vector.
    std::vector<Entry> entries;
    // Each block is a run of non-empty lines between empty ones, held as positions in entries and
    // kept in file order.
    std::vector<std::vector<size_t>> blocks;
};

// Splits at each CR LF pair, so a lone CR or LF stays inside its line. A final CR LF adds no empty
// line: "a", CR LF, CR LF, "b" gives "a", "" and "b", while "a" followed by one CR LF gives just
// "a".
std::vector<std::string> splitCrLf(const std::string& bytes)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    if (start < bytes.size())
        lines.push_back(bytes.substr(start));  // an unterminated last line
    return lines;
}

const FactoryLexicon& factory()
{
    // Built once, on first use, and shared by every test, so the staged file is read and split
    // only once per run.
    static const FactoryLexicon lexicon = [] {
        FactoryLexicon f;
        f.bytes = readFile(stageDir() + "/Data/backup/American_Standard.lex");
        f.lines = splitCrLf(f.bytes);
        // inBlock is false at the start and after each empty line, so the next non-empty line
        // opens a new block. Lines "a", "b", "", "c" give blocks {0, 1} and {2}. Several empty
        // lines in a row open no empty block.
        bool inBlock = false;
        for (const std::string& line : f.lines) {
            if (line.empty()) {
                inBlock = false;
                continue;
            }
            if (!inBlock)
                f.blocks.emplace_back();
            inBlock = true;
            f.blocks.back().push_back(f.entries.size());
            // CR LF is put back before the calls because the prepared lexicon's lines carry it, as
            // preparedWords passes them. block is the index of the block just extended.
            f.entries.push_back({line, vx::Line_Word(line + "\r\n"), vx::Line_Usage(line + "\r\n"), f.blocks.size() - 1});
        }
        return f;
    }();
    return lexicon;
}

// What Seek compares: the word without case and without punctuation.
std::string seekKey(const std::string& word)
{
    // Keeps only letters and digits and lower-cases them, so "It's" becomes "its" and "they're"
    // becomes "theyre". As a result "its" and "it's" share one key.
    std::string key;
    for (char c : word)
        if (std::isalnum(static_cast<unsigned char>(c)))
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

// Lower-cases byte by byte. Each byte is cast to unsigned char first, so bytes above 127 reach
// std::tolower as valid values.
std::string lowered(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A fresh installation started for the first time: the states, the program
// parameters and the lexicon loaded as start-up loads them, which prepares the
// lexicon from the factory copy.
struct FirstStart {
    vx::test::TempProgramFolder folder;
    vx::test::TestState t;
    // Stays -1 when folder resolution or configuration loading fails, so the tests that assert 0
    // stop there instead of reading a half-loaded state.
    int loaded = -1;

    FirstStart()
    {
        // The three steps run in this order, and the chain stops at the first one that does not
        // return 0.
        if (vx::Resolve_Folders(t.st, folder.programFolder()) == 0 && vx::Load_Configuration(t.st) == 0)
            loaded = vx::Load_States_And_Lexicon(t.st);
    }
};

const FirstStart& firstStart()
{
    // A function-local static, so start-up runs once, in whichever test asks first, and every
    // later test reads the same loaded state.
    static const FirstStart start;
    return start;
}

// The words of the prepared lexicon: line i is word index i.
std::vector<std::string> preparedWords()
{
    // Position i in the result is word index i, whose ignore state is byte i of each coverage
    // image; the coverage tests depend on this.
    std::vector<std::string> words;
    for (const std::string& line : firstStart().t.st.lexicon.lines)
        words.push_back(vx::Line_Word(line));
    return words;
}

// The readable states source, word -> (Complete Standard, Abridged Standard).
std::map<std::string, std::pair<int, int>> statesSource()
{
    // Reads every .states file in the source tree's lexicon folder, in whatever order the
    // directory lists them. If a word appears again, its later pair replaces the earlier one.
    std::map<std::string, std::pair<int, int>> states;
    const fs::path folder = fs::path(VX_TEST_SOURCE_DIR) / "install" / "Data" / "lexicon";
    for (const auto& file : fs::directory_iterator(folder)) {
        if (file.path().extension() != ".states")
            continue;
        std::ifstream in(file.path());
        for (std::string line; std::getline(in, line);) {
            // Lines that are empty or start with # hold no word and are skipped.
            if (line.empty() || line[0] == '#')
                continue;
            std::istringstream fields(line);
            std::string word;
            // Both numbers start at -1, so a line that lacks a number keeps -1 instead of an
            // arbitrary value.
            int complete = -1, abridged = -1;
            std::getline(fields, word, '\t');
            fields >> complete >> abridged;
            // Keys are converted from UTF-8 to cp1252 so that they compare byte for byte with the
            // words of the prepared lexicon.
            states[vx::cp1252::fromUtf8(word)] = {complete, abridged};
        }
    }
    return states;
}

std::string coverage(const std::string& name) { return readFile(stageDir() + "/Configurations/" + name); }
// Mode 1 reads Coverage_1_Checkmark_Status.dat from the staged Configurations folder. Modes 1 and
// 2 are Complete Standard and Abridged Standard.
std::string coverageOfMode(int mode) { return coverage("Coverage_" + std::to_string(mode) + "_Checkmark_Status.dat"); }

TEST(FactoryLexicon, IsStoredAsLinesEndingInCrLf)
{
    const FactoryLexicon& f = factory();
    ASSERT_FALSE(f.bytes.empty());
    // The pairing is checked in both directions, so CR LF is the only line break the file may
    // hold.
    for (size_t i = 0; i < f.bytes.size(); ++i) {
        if (f.bytes[i] == '\r') {
            ASSERT_TRUE(i + 1 < f.bytes.size() && f.bytes[i + 1] == '\n') << "CR without LF at byte " << i;
        }
        if (f.bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && f.bytes[i - 1] == '\r') << "LF without CR at byte " << i;
        }
    }
    ASSERT_TRUE(f.bytes.ends_with("\r\n"));
    for (const std::string& line : f.lines) {
        // The 2 counts the CR LF stored with each line against the line limit.
        EXPECT_LE(line.size() + 2, static_cast<size_t>(vx::kMaxLineChars)) << line;
        EXPECT_TRUE(std::none_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 32; }))
            << "control character in: " << line;
    }
}

TEST(FactoryLexicon, HasBlocksOfOneToEightLinesEachFollowedByOneEmptyLine)
{
    const FactoryLexicon& f = factory();
    ASSERT_FALSE(f.lines.empty());
    EXPECT_FALSE(f.lines.front().empty()) << "the file begins with an empty line";
    // Because splitCrLf adds no line for the final CR LF, an empty last line means the file ends
    // with CR LF CR LF.
    EXPECT_TRUE(f.lines.back().empty()) << "the last block is not followed by an empty line";
    for (size_t i = 1; i < f.lines.size(); ++i)
        EXPECT_FALSE(f.lines[i].empty() && f.lines[i - 1].empty()) << "two empty lines in a row at line " << i;
    for (const auto& block : f.blocks) {
        EXPECT_GE(block.size(), 1u);
        // A block may hold from one up to kMaxGroupMembers lines, the most one group can take.
        EXPECT_LE(block.size(), static_cast<size_t>(vx::kMaxGroupMembers))
            << "block headed by " << f.entries[block.front()].word;
    }
}

TEST(FactoryLexicon, LinesAreWordBlankEqualsBlankUsage)
{
    for (const Entry& e : factory().entries) {
        EXPECT_EQ(e.line, e.word + " = " + e.usage);
        EXPECT_EQ(e.word.find(' '), std::string::npos) << e.line;
    }
}

TEST(FactoryLexicon, WordsObeyTheWordEditorRules)
{
    for (const Entry& e : factory().entries) {
        EXPECT_TRUE(vx::Word_Entry_Problems(e.word).empty()) << "'" << e.word << "'";
        EXPECT_LE(e.word.size(), static_cast<size_t>(vx::kStoredWordChars)) << e.word;
        // Words must already be lower case; the first-start order test relies on this.
        EXPECT_EQ(e.word, lowered(e.word));
    }
}

TEST(FactoryLexicon, NotesAreShortPlainDistinctTexts)
{
    std::map<std::string, std::string> noteOwner;
    for (const Entry& e : factory().entries) {
        EXPECT_FALSE(e.usage.empty()) << e.word;
        // The 90-byte note limit is set by this test, and lengths are counted in cp1252 bytes.
        EXPECT_LE(e.usage.size(), 90u) << e.line;
        EXPECT_TRUE(vx::Usage_Problem(vx::cp1252::toUtf8(e.usage)).empty()) << e.line;
        EXPECT_EQ(e.usage.find("  "), std::string::npos) << e.line;
        EXPECT_TRUE(e.usage.front() != ' ' && e.usage.back() != ' ') << e.line;
        // Maps each note to the first word that uses it, so a second word with the same note fails
        // and both words are named.
        const auto [it, fresh] = noteOwner.emplace(e.usage, e.word);
        EXPECT_TRUE(fresh) << e.word << " and " << it->second << " share the note: " << e.usage;
    }
}

TEST(FactoryLexicon, EveryWordStandsOnceIgnoringCase)
{
    std::set<std::string> seen;
    // The comparison is lower-cased, so "Its" and "its" would count as the same word.
    for (const Entry& e : factory().entries)
        EXPECT_TRUE(seen.insert(lowered(e.word)).second) << e.word << " stands twice";
}

TEST(FactoryLexicon, WordsThatDifferOnlyInPunctuationShareABlock)
{
    // Seek finds them through the same record, so they must offer each other.
    std::map<std::string, const Entry*> firstWithKey;
    for (const Entry& e : factory().entries) {
        // The first entry with each seek key is the reference. Every later entry with that key
        // must sit in the same block, as "its" and "it's" do.
        const auto [it, fresh] = firstWithKey.emplace(seekKey(e.word), &e);
        if (!fresh) {
            EXPECT_EQ(e.block, it->second->block) << e.word << " and " << it->second->word;
        }
    }
}

TEST(FactoryLexicon, HoldsAtLeast1800WordsIn650GroupsAndLeavesRoomForUserWords)
{
    // The factory words stay within 2,300 so that every user can add at
    // least 199 words of their own before the lexicon is full.
    constexpr size_t kFactoryBudget = 2300;
    // Checked at compile time rather than when the tests run.
    static_assert(vx::kMaxWords - kFactoryBudget >= 199);
    const FactoryLexicon& f = factory();
    EXPECT_GE(f.entries.size(), 1800u);
    EXPECT_GE(f.blocks.size(), 650u);
    EXPECT_LE(f.entries.size(), kFactoryBudget);
}

TEST(FactoryLexicon, NamedConfusionsStandInOneBlock)
{
    const std::vector<std::vector<std::string>> confusions = {
        {"their", "there", "they're"}, {"to", "too", "two"},  {"principal", "principle"}, {"affect", "effect"},
        {"accept", "except"},          {"adverse", "averse"}, {"form", "from"},           {"trial", "trail"},
        {"causal", "casual"},          {"untied", "united"},  {"fewer", "less"},          {"farther", "further"},
        {"imply", "infer"},            {"its", "it's"},       {"your", "you're"},         {"whose", "who's"},
        {"then", "than"},              {"lose", "loose"},     {"were", "we're"},          {"well", "we'll"},
        {"wont", "won't"},
    };
    // Words are looked up exactly as written, so each listed confusion must stand in the lexicon
    // in exactly this form.
    std::map<std::string, size_t> blockOf;
    for (const Entry& e : factory().entries)
        blockOf[e.word] = e.block;
    for (const auto& words : confusions) {
        // ASSERT stops the test at the first missing word, before any block comparison reads a
        // default-made map entry.
        for (const std::string& w : words)
            ASSERT_TRUE(blockOf.count(w)) << w << " is missing";
        // Each word is compared with the first word listed, so all words of a confusion must land
        // in one block.
        for (const std::string& w : words)
            EXPECT_EQ(blockOf[w], blockOf[words.front()]) << w << " stands apart from " << words.front();
    }
}

TEST(FactoryLexicon, FirstStartPreparesEveryLineInAlphabeticalOrder)
{
    const FirstStart& start = firstStart();
    ASSERT_EQ(start.loaded, 0);
    EXPECT_EQ(start.t.st.lexiconPrepared, 1);
    // A first start prepares the lexicon from the factory copy and must need to repair no group
    // while doing so.
    EXPECT_EQ(start.t.st.lexicon.repairedGroups, 0);
    // All words are lower case, so the expected order is the plain byte order
    // of each word followed by the blank that precedes its "=".
    std::vector<Entry> sorted = factory().entries;
    // Example: "to " sorts before "too " because the blank (32) is below 'o' (111). This is the
    // order the prepared lines take up to their "=".
    std::sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) { return a.word + " " < b.word + " "; });
    const std::vector<std::string>& lines = start.t.st.lexicon.lines;
    ASSERT_EQ(lines.size(), sorted.size());
    // Prepared lines keep their CR LF, so each one is compared with the factory line plus CR LF.
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], sorted[i].line + "\r\n") << "index " << i;
}

TEST(FactoryLexicon, FirstStartLinksEveryBlockIntoOneGroupHeadWordFirst)
{
    const FirstStart& start = firstStart();
    ASSERT_EQ(start.loaded, 0);
    const vx::LexiconStore& lexicon = start.t.st.lexicon;
    // Maps each word to its line in the prepared lexicon, which is also its word index in the
    // group records.
    std::map<std::string, int> indexOf;
    for (size_t i = 0; i < lexicon.lines.size(); ++i)
        indexOf[vx::Line_Word(lexicon.lines[i])] = static_cast<int>(i);
    const FactoryLexicon& f = factory();
    for (const auto& block : f.blocks) {
        std::vector<std::string> others;
        for (size_t k = 1; k < block.size(); ++k)
            others.push_back(f.entries[block[k]].word);
        std::sort(others.begin(), others.end());
        // The expected member list is the block's first line, its head, followed by the other
        // words in byte order, each given as a word index. For "their", "there", "they're" that is
        // the index of "their", then "there", then "they're".
        std::vector<int> expected = {indexOf.at(f.entries[block.front()].word)};
        for (const std::string& w : others)
            expected.push_back(indexOf.at(w));
        for (size_t k : block) {
            // Every word of the block must carry the same full list, not only the head word.
            const vx::GroupRecord& record = lexicon.groups[static_cast<size_t>(indexOf.at(f.entries[k].word))];
            EXPECT_EQ(record.word, f.entries[k].word);
            // Only the first count members are compared; slots past count are ignored.
            const std::vector<int> members(record.members.begin(), record.members.begin() + record.count);
            EXPECT_EQ(members, expected) << "group of " << f.entries[k].word;
        }
    }
}

TEST(FactoryLexicon, CoverageByteAtIndexBelongsToTheWordAtThatLine)
{
    const std::vector<std::string> words = preparedWords();
    const auto states = statesSource();
    const std::string complete = coverageOfMode(1), abridged = coverageOfMode(2);
    // Each image holds one byte per word index up to kIgnoreArraySize. The loop below checks only
    // the bytes that belong to words.
    ASSERT_EQ(complete.size(), static_cast<size_t>(vx::kIgnoreArraySize));
    ASSERT_EQ(abridged.size(), static_cast<size_t>(vx::kIgnoreArraySize));
    ASSERT_FALSE(words.empty());
    // The counts must match and each prepared word must be found, so the two sources hold the same
    // set of words.
    EXPECT_EQ(states.size(), words.size()) << "the states source and the lexicon hold different words";
    for (size_t i = 0; i < words.size(); ++i) {
        const auto it = states.find(words[i]);
        ASSERT_NE(it, states.end()) << words[i] << " has no states";
        // Byte i must equal the state the source gives the word at line i. This ties the layout of
        // each image to the prepared alphabetical order.
        EXPECT_EQ(complete[i], it->second.first) << words[i] << " at index " << i;
        EXPECT_EQ(abridged[i], it->second.second) << words[i] << " at index " << i;
    }
    // The first start searches with Complete Standard's states.
    const auto& loaded = firstStart().t.st.ignore.bytes;
    EXPECT_EQ(std::string(loaded.begin(), loaded.end()), complete);
}

TEST(FactoryLexicon, StandardModesSearchAsTheirNamesSay)
{
    const size_t count = factory().entries.size();
    const std::string complete = coverageOfMode(1), abridged = coverageOfMode(2);
    ASSERT_GE(complete.size(), count);
    ASSERT_GE(abridged.size(), count);
    // Complete Standard: every word is searched in the Extended search mode.
    EXPECT_EQ(std::count(complete.begin(), complete.begin() + count, vx::kAlwaysIgnore), 0);
    // Abridged Standard: a few hundred Never Ignore words, the rest Always Ignore.
    const auto never = std::count(abridged.begin(), abridged.begin() + count, vx::kNeverIgnore);
    // Among the word bytes, Abridged Standard uses only Never Ignore and Always Ignore. This test
    // allows 200 to 600 Never Ignore words.
    EXPECT_GE(never, 200);
    EXPECT_LE(never, 600);
    EXPECT_EQ(std::count(abridged.begin(), abridged.begin() + count, vx::kIgnoreExpedited), 0);
}

TEST(FactoryLexicon, WordsSeekCannotTellApartCarryTheSameStates)
{
    const std::vector<std::string> words = preparedWords();
    for (int mode : {1, 2}) {
        const std::string states = coverageOfMode(mode);
        std::map<std::string, char> byKey;
        for (size_t i = 0; i < words.size(); ++i) {
            // The first word with each seek key sets the expected byte for that mode. Later words
            // with the same key must match it, because Seek cannot tell them apart.
            const auto [it, fresh] = byKey.emplace(seekKey(words[i]), states[i]);
            EXPECT_EQ(states[i], it->second) << words[i] << " in mode " << mode;
        }
    }
}

TEST(FactoryLexicon, CoverageFilesHoldOnlyFactoryStatesAndTheStandardCopies)
{
    const std::string complete = coverageOfMode(1), abridged = coverageOfMode(2);
    for (const std::string* image : {&complete, &abridged}) {
        ASSERT_EQ(image->size(), static_cast<size_t>(vx::kIgnoreArraySize));
        // Every byte, including those past the last word, must be one of the three factory states.
        for (char b : *image)
            EXPECT_TRUE(b == vx::kNeverIgnore || b == vx::kIgnoreExpedited || b == vx::kAlwaysIgnore)
                << int(b);
    }
    // The current search file starts as Complete Standard, and so do modes 3 to 8 and the robust
    // default. The speedy default matches Abridged Standard.
    EXPECT_EQ(coverage(vx::kCurrentSearchFile), complete);
    for (int mode = 3; mode <= 8; ++mode)
        EXPECT_EQ(coverageOfMode(mode), complete) << "mode " << mode;
    EXPECT_EQ(coverage("Coverage_Default_Robust_Checkmark_Status.dat"), complete);
    EXPECT_EQ(coverage("Coverage_Default_Speedy_Checkmark_Status.dat"), abridged);
}

}  // namespace
