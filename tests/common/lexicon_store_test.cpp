// The lexicon store over real files: first-run preparation and grouping,
// insert and delete with their group renumbering, the limits, and loading of
// corrupt data.
#include "common/data_codes.h"
#include "common/data_test_fixture.h"
#include "common/word_case.h"

#include <filesystem>

namespace vx::test {
namespace {

// Appends the fixed-size record of each (word, members) pair in the order given, so an expected
// group file can be compared byte for byte with the written one. An empty list gives an empty
// string.
std::string groupFile(const std::vector<std::pair<std::string, std::vector<int>>>& records)
{
    std::string bytes;
    for (const auto& [word, members] : records)
        bytes += recordBytes(word, members);
    return bytes;
}

TEST(LexiconPreparation, FactoryBlocksBecomeSortedLexiconAndGroups)
{
    DataFixture f;
    // Each block is one group whose first word is its head. After sorting, the eight words take
    // indices 0 to 7, and each group's member list points into that sorted order.
    f.writeFactory({{"lead", "led"}, {"affect", "effect", "aspect"}, {"two", "to", "too"}});
    // A zero flag makes Load_Lexicon take the first-run path from the factory file. Clearing the
    // trace makes codes[0] the first module that path pushes.
    f.st.lexiconPrepared = 0;
    Clear_Module_Trace(f.st);

    ASSERT_EQ(Load_Lexicon(f.st), 0);

    // Sorting puts "two" at 7, "to" at 5 and "too" at 6, so the block headed by "two" gives {7, 5,
    // 6}. The "affect" block gives {0, 1, 2}, and "lead" and "led" give {3, 4}.
    EXPECT_EQ(readFile(f.lexiconPath()),
              crlfLines(lexiconLines({"affect", "aspect", "effect", "lead", "led", "to", "too", "two"})));
    // Preparation keeps the factory file as kOldLexiconFile. The test without that file shows that
    // the groups are built from this copy.
    EXPECT_EQ(readFile(f.folder.data(kOldLexiconFile)), readFile(f.factoryPath()));
    // Head word first, the others in sort order; every member has the same list.
    EXPECT_EQ(readFile(f.groupPath()), groupFile({{"affect", {0, 1, 2}},
                                                  {"aspect", {0, 1, 2}},
                                                  {"effect", {0, 1, 2}},
                                                  {"lead", {3, 4}},
                                                  {"led", {3, 4}},
                                                  {"to", {7, 5, 6}},
                                                  {"too", {7, 5, 6}},
                                                  {"two", {7, 5, 6}}}));
    EXPECT_EQ(f.st.lexicon.wordCount(), 8);
    // Zero means no group record had to be rebuilt during the load.
    EXPECT_EQ(f.st.lexicon.repairedGroups, 0);
    // The flag is set both in the state and in the saved parameters, so a later load skips
    // preparation.
    EXPECT_EQ(f.st.lexiconPrepared, 1);
    EXPECT_EQ(f.st.parameters.lexiconPrepared(), 1);
    EXPECT_EQ(f.st.trace.codes[0], 1001);  // Alphadct
}

TEST(LexiconPreparation, UnpreparedFlagReplacesUserWordsByTheFactoryLexicon)
{
    DataFixture f;
    f.writeFactory({{"their", "there"}});
    f.writeLexicon({"mine", "their", "there"});
    // On the first run the user's file is overwritten by the factory words, so "mine" is lost.
    f.st.lexiconPrepared = 0;
    ASSERT_EQ(Load_Lexicon(f.st), 0);
    EXPECT_EQ(f.words(), (std::vector<std::string>{"their", "there"}));

    // Once prepared, the lexicon file is the master copy.
    f.writeLexicon({"mine", "their", "there"});
    // The flag is now 1 from the first load, so the user file is read as it stands.
    ASSERT_EQ(Load_Lexicon(f.st), 0);
    EXPECT_EQ(f.words(), (std::vector<std::string>{"mine", "their", "there"}));
}

TEST(LexiconPreparation, WithoutOldLexiconEveryWordIsItsOwnGroup)
{
    DataFixture f;
    f.writeFactory({{"lead", "led"}});
    // Old_Lexicon.dct cannot be made: a folder stands in its place.
    std::filesystem::create_directories(f.folder.data(kOldLexiconFile));
    f.st.lexiconPrepared = 0;
    ASSERT_EQ(Load_Lexicon(f.st), 0);
    // With no copy to read groups from, each word's record lists only its own index, and none of
    // them counts as repaired.
    EXPECT_EQ(readFile(f.groupPath()), groupFile({{"lead", {0}}, {"led", {1}}}));
    EXPECT_EQ(f.st.lexicon.repairedGroups, 0);
}

TEST(LexiconPreparation, LastBlockWithoutItsEmptyLineIsStillAGroup)
{
    DataFixture f;
    // A single block with no empty line after it at the end of the factory file.
    writeFile(f.factoryPath(), crlfLines(lexiconLines({"its", "it's"})));
    f.st.lexiconPrepared = 0;
    // "its" is the head, and it sorts to 1 while "it's" sorts to 0, so both records list {1, 0}.
    ASSERT_EQ(Load_Lexicon(f.st), 0);
    // "it's" sorts before "its": the apostrophe is lower than any letter.
    EXPECT_EQ(readFile(f.groupPath()), groupFile({{"it's", {1, 0}}, {"its", {1, 0}}}));
}

TEST(InsertWord, GoesToItsSortedPlaceAndRenumbersGroups)
{
    struct Case {
        std::vector<std::string> words;
        std::string added;
        std::vector<std::string> expected;
        int index;
    };
    // index is the position the new word must take. "Ab" lands between "a" and "ab-c" because "ab"
    // is a prefix of "ab-c" once case is ignored. "lose" sorts after "led" and goes to the end. An
    // empty lexicon puts the word at 0.
    const Case cases[] = {
        {{"a", "ab-c", "abc"}, "Ab", {"a", "Ab", "ab-c", "abc"}, 1},
        {{"bear", "bare"}, "affect", {"affect", "bear", "bare"}, 0},  // a lexicon out of order keeps its order
        {{"its", "item"}, "it's", {"it's", "its", "item"}, 0},
        {{"lead", "led"}, "lose", {"lead", "led", "lose"}, 2},
        {{}, "alone", {"alone"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.added);
        DataFixture f;
        f.writeLexicon(c.words);
        // All old words form one group, listed in reverse.
        std::vector<int> members;
        // Members run from the last index down, e.g. {2, 1, 0} for three words.
        for (int i = static_cast<int>(c.words.size()) - 1; i >= 0; --i)
            members.push_back(i);
        std::string groups;
        for (const std::string& w : c.words)
            groups += recordBytes(w, members);
        writeFile(f.groupPath(), groups);
        ASSERT_EQ(f.start(), 0);

        // The index starts at -1 because the word has no place yet. Insert_Word writes the chosen
        // position back into it, which is checked below.
        f.st.lexicon.entry = {-1, c.added, "note of " + c.added};
        ASSERT_EQ(Insert_Word(f.st), 0);

        EXPECT_EQ(f.st.lexicon.entry.index, c.index);
        EXPECT_EQ(readFile(f.lexiconPath()), crlfLines(lexiconLines(c.expected)));
        std::vector<int> moved;
        // Each old index at or after the insertion point moves up by one. For "Ab" at 1, {2, 1, 0}
        // becomes {3, 2, 0}.
        for (int m : members)
            moved.push_back(m >= c.index ? m + 1 : m);
        std::string expectedGroups;
        for (int i = 0; i < static_cast<int>(c.expected.size()); ++i)
            expectedGroups += i == c.index ? recordBytes(c.added, {i}) : recordBytes(c.expected[i], moved);
        EXPECT_EQ(readFile(f.groupPath()), expectedGroups);
        EXPECT_EQ(f.st.lexicon.wordCount(), c.expected.size());
        EXPECT_EQ(f.st.lexicon.groups[c.index].members[0], c.index);
    }
}

TEST(DeleteWord, LeavesTheRestOfTheGroupRenumbered)
{
    DataFixture f;
    const std::vector<std::string> words = {"w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9"};
    f.writeLexicon(words);
    std::string groups;
    // Words 2, 5 and 9 form one group, and every other word is alone.
    for (int i = 0; i < 10; ++i)
        groups += (i == 2 || i == 5 || i == 9) ? recordBytes(words[i], {2, 5, 9}) : recordBytes(words[i], {i});
    writeFile(f.groupPath(), groups);
    ASSERT_EQ(f.start(), 0);

    // Removing 5 takes it out of the group and shifts 9 down to 8, giving {2, 8}. w6 to w9 each
    // lose one from their own index.
    ASSERT_EQ(Delete_Word(f.st, 5), 0);

    EXPECT_EQ(readFile(f.lexiconPath()),
              crlfLines(lexiconLines({"w0", "w1", "w2", "w3", "w4", "w6", "w7", "w8", "w9"})));
    EXPECT_EQ(readFile(f.groupPath()), groupFile({{"w0", {0}},
                                                  {"w1", {1}},
                                                  {"w2", {2, 8}},
                                                  {"w3", {3}},
                                                  {"w4", {4}},
                                                  {"w6", {5}},
                                                  {"w7", {6}},
                                                  {"w8", {7}},
                                                  {"w9", {2, 8}}}));
    EXPECT_EQ(f.st.lexicon.wordCount(), 9);

    // The last word: every other index stays.
    ASSERT_EQ(Delete_Word(f.st, 8), 0);
    // w2's partner at 8 was the word removed, so its record is left with {2}.
    EXPECT_EQ(readFile(f.groupPath()).substr(2 * kGroupRecordSize, kGroupRecordSize), recordBytes("w2", {2}));
    EXPECT_EQ(readFile(f.groupPath()).size(), 8u * kGroupRecordSize);
    // After the second delete only 8 words remain, so index 8 is past the end.
    EXPECT_EQ(Delete_Word(f.st, 8), kBadWordIndex);
}

TEST(InsertWord, RefusesWhatTheTablesCannotHold)
{
    DataFixture f;
    f.writeLexicon({"its", "their"});
    ASSERT_EQ(f.start(), 0);
    // The snapshot taken here is compared at the end to prove that no refused call wrote any file.
    const FileMap before = f.snapshot();
    struct Case {
        std::string word, usage;
        int code;
    };
    // "THEIR" matches "their" once case is ignored. "=" is refused in a word because a lexicon
    // line is "word = usage", as the rewrite test shows. The remaining cases exceed the word or
    // usage limits or put a line break in the usage.
    const Case cases[] = {
        {"THEIR", "x", kDuplicateWord},
        {"", "x", kBadWordEntry},
        {"a=b", "x", kBadWordEntry},
        {"abcdefghijklmnopqrstuvwxyz0123456", "x", kBadWordEntry},  // 33 characters
        {"word", "two\r\nlines", kBadWordEntry},
        {"word", std::string(130, 'u'), kBadWordEntry},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        f.st.lexicon.entry = {-1, c.word, c.usage};
        EXPECT_EQ(Insert_Word(f.st), c.code);
    }
    // "it's" is not "its": punctuation counts.
    EXPECT_EQ(Check_New_Word(f.st, "it's", "x"), 0);
    EXPECT_EQ(f.snapshot(), before);
}

TEST(InsertWord, RefusesThe2500thWord)
{
    DataFixture f;
    std::vector<std::string> words;
    // The names run from w10000 upward, so all have the same length and are already in sorted
    // order.
    for (int i = 0; i < kMaxWords; ++i)
        words.push_back("w" + std::to_string(10000 + i));
    f.writeLexicon(words);
    ASSERT_EQ(f.start(), 0);
    const std::string lexicon = readFile(f.lexiconPath());
    f.st.lexicon.entry = {-1, "zzz", "one too many"};
    EXPECT_EQ(Insert_Word(f.st), kLexiconFull);
    // Pins the numeric value of the code, not only its name.
    EXPECT_EQ(kLexiconFull, -110);
    EXPECT_EQ(f.st.lexicon.wordCount(), kMaxWords);
    EXPECT_EQ(readFile(f.lexiconPath()), lexicon);
}

TEST(RewriteLexicon, ChangesOnlyTheUsage)
{
    DataFixture f;
    f.writeLexicon({"lead", "led"});
    ASSERT_EQ(f.start(), 0);
    // The entry must name an existing index, and the word at that index must match. Only the usage
    // after "=" is replaced.
    f.st.lexicon.entry = {1, "led", "past of lead"};
    ASSERT_EQ(Rewrite_Lexicon(f.st), 0);
    EXPECT_EQ(readFile(f.lexiconPath()), "lead = note of lead\r\nled = past of lead\r\n");
    f.st.lexicon.entry = {1, "lid", "a cover"};
    // Index 1 holds "led", not "lid", so the call is refused.
    EXPECT_EQ(Rewrite_Lexicon(f.st), kBadWordEntry);
    f.st.lexicon.entry = {2, "led", "x"};
    // Index 2 is past the two words.
    EXPECT_EQ(Rewrite_Lexicon(f.st), kBadWordIndex);
    EXPECT_EQ(readFile(f.lexiconPath()), "lead = note of lead\r\nled = past of lead\r\n");
}

TEST(LoadLexicon, UnusableGroupRecordsBecomeGroupsOfTheirOwn)
{
    struct Case {
        const char* what;
        std::string groups;  // for the words a, b, c, d
        std::vector<int> repaired;
        bool damaged = false;  // a group file of the wrong size is damage, a bad record is not
    };
    // a and b form one group {0, 1}. Every case starts with these two good records.
    const std::string good = recordBytes("a", {0, 1}) + recordBytes("b", {0, 1});
    const Case cases[] = {
        {"group file short", good + recordBytes("c", {2}), {3}, true},
        {"word differs from its line", good + recordBytes("x", {2}) + recordBytes("d", {3}), {2}},
        {"count 0", good + recordBytes("c", {}) + recordBytes("d", {3}), {2}},
        {"count above 8", good + recordBytes("c", {2, 2, 2, 2, 2, 2, 2, 2}).replace(33, 1, "\x09") +
                              recordBytes("d", {3}),
         {2}},
        {"member beyond the word count", good + recordBytes("c", {2, 4}) + recordBytes("d", {3}), {2}},
        {"group file missing", "", {0, 1, 2, 3}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataFixture f;
        f.writeLexicon({"a", "b", "c", "d"});
        // An empty string here means the group file is removed. All four words are then rebuilt
        // and damage is recorded.
        if (c.groups.empty())
            std::filesystem::remove(f.groupPath());
        else
            writeFile(f.groupPath(), c.groups);
        ASSERT_EQ(f.start(), 0);
        // Only records that cannot be used are rebuilt. The records after them are still read.
        EXPECT_EQ(f.st.lexicon.repairedGroups, static_cast<int>(c.repaired.size()));
        EXPECT_EQ(f.st.damage.has_value(), c.damaged);
        if (c.damaged) {
            EXPECT_EQ(f.st.damage->file, f.groupPath());
        }
        for (int i : c.repaired) {
            const GroupRecord& r = f.st.lexicon.groups[i];
            EXPECT_EQ(r.count, 1);
            EXPECT_EQ(r.members[0], i);
            // A rebuilt record takes its word from its own lexicon line, so index i gets 'a' + i.
            EXPECT_EQ(r.word, std::string(1, static_cast<char>('a' + i)));
        }
        if (c.repaired.size() < 4) {
            // Record 0 is good in every case but the missing file, and it keeps its two members.
            EXPECT_EQ(f.st.lexicon.groups[0].count, 2);  // good records stay as they are
        }
    }
}

TEST(LoadLexicon, OverlongLinesAndTooManyLinesKeepWordsAligned)
{
    DataFixture f;
    std::vector<std::string> lines = {"alpha = " + std::string(292, 'u'), "beta = short"};
    // 2602 lines in all, more than the word slots can hold.
    for (int i = 0; i < 2600; ++i)
        lines.push_back("w" + std::to_string(10000 + i) + " = x");
    writeFile(f.lexiconPath(), crlfLines(lines));
    f.setPrepared(1);
    ASSERT_EQ(f.start(), 0);
    // Lines past kWordSlots are dropped. The word count stops at the slot count.
    EXPECT_EQ(f.st.lexicon.wordCount(), kWordSlots);
    // The 300-character line is cut to kMaxLineChars but still counts as one word, so "beta" keeps
    // index 1 in both the lines and the groups.
    EXPECT_EQ(f.st.lexicon.lines[0].size(), static_cast<size_t>(kMaxLineChars));
    EXPECT_EQ(f.st.lexicon.lines[0].substr(0, 8), "alpha = ");
    // Stored lines keep their CR LF end.
    EXPECT_EQ(f.st.lexicon.lines[1], "beta = short\r\n");
    EXPECT_EQ(f.st.lexicon.groups[1].word, "beta");
    EXPECT_EQ(f.st.lexicon.groups[1].members[0], 1);
}

TEST(WordCase, FoldsLettersOnly)
{
    EXPECT_TRUE(Same_Word_Ignoring_Case("Their", "tHEIR"));
    EXPECT_TRUE(Same_Word_Ignoring_Case("\xC9T\xC9", "\xE9t\xE9"));  // cp1252 E acute
    EXPECT_TRUE(Same_Word_Ignoring_Case("\x8A", "\x9A"));            // S caron
    EXPECT_FALSE(Same_Word_Ignoring_Case("its", "it's"));
    EXPECT_FALSE(Same_Word_Ignoring_Case("co-op", "coop"));
    // These two bytes differ by the same 0x20 as the letter pairs above, but they are not letters,
    // so they are not folded.
    EXPECT_FALSE(Same_Word_Ignoring_Case("\xD7", "\xF7"));  // multiplication and division signs
}

}  // namespace
}  // namespace vx::test
