// What a run over one document remembers (ignored words, undoable changes,
// apostrophes, the scan tally) and the recent documents file.
#include "data_test_fixture.h"

#include "common/recent_documents.h"
#include "common/run_memory.h"

#include <gtest/gtest.h>

namespace vx::test {
namespace {

TEST(RunMemory, IgnoresWordsIgnoringCaseAndCountsTheirSkippedStops)
{
    RunMemory run;
    // The first spelling is kept, and a repeat in another case adds nothing.
    run.ignoreAll("Their");
    run.ignoreAll("THEIR");  // the same word once
    EXPECT_TRUE(run.isIgnored("their"));
    EXPECT_FALSE(run.isIgnored("there"));
    run.countSkipped("their");
    // Skips in any case count against the one entry.
    run.countSkipped("THEIR");
    ASSERT_EQ(run.ignoredWords().size(), 1u);
    EXPECT_EQ(run.ignoredWords()[0].word, "Their");
    EXPECT_EQ(run.ignoredWords()[0].skipped, 2);
    run.forget();
    EXPECT_TRUE(run.ignoredWords().empty());
}

TEST(RunMemory, KeepsTheLastTwentyChanges)
{
    RunMemory run;
    for (int i = 1; i <= 25; ++i)
        run.noteChange({i, "w" + std::to_string(i), "r", -1});
    // Of 25 changes only kUndoDepth are kept, and the newest is 25.
    EXPECT_EQ(run.changeCount(), kUndoDepth);
    EXPECT_EQ(run.lastChange().wordIndex, 25);
    for (int i = 0; i < 19; ++i)
        run.dropLastChange();
    // With 20 kept, changes 6 to 25 remain. Dropping 19 leaves 6.
    EXPECT_EQ(run.lastChange().wordIndex, 6) << "the oldest kept";
}

TEST(RunMemory, ReplacementsTakeTheDocumentsApostrophe)
{
    struct Case {
        std::vector<const char*> words;  // cp1252, as read from the document
        const char* context;
        const char* text;
        const char* written;
    } cases[] = {
        {{"It\x92s", "the"}, "", "it's", "it\x92s"},
        {{"It's", "the"}, "", "it\x92s", "it's"},
        {{"don't", "It\x92s"}, "", "they're", "they\x92re"},  // the last one read decides
        {{"the"}, "Where\x92s the cat", "it's", "it\x92s"},      // none read yet: the context decides
        {{"the"}, "no apostrophes 'here'", "it's", "it's"},    // quotes are no apostrophes
        {{"Rock'n"}, "", "its", "its"},
    };
    for (const Case& c : cases) {
        RunMemory run;
        for (const char* w : c.words)
            run.noteWord(w);
        EXPECT_EQ(With_Document_Apostrophes(c.text, run.apostrophes(), c.context), c.written) << c.text;
    }
}

TEST(RunMemory, ScanSummarySaysPlainlyWhenTheLogWasFull)
{
    struct Case {
        ScanTally tally;
        const char* text;
    } cases[] = {
        {{0, 0}, "Scan found no words of the lexicon."},
        {{1, 1}, "Scan found 1 word; it is listed in View Search Results."},
        {{3, 3}, "Scan found 3 words; all are listed in View Search Results."},
        {{20154, 400}, "400 of 20,154 found words are listed in View Search Results."},
        {{5, 0}, "0 of 5 found words are listed in View Search Results."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Scan_Summary_Text(c.tally), c.text);
    // A comma goes in every three digits from the right.
    EXPECT_EQ(Grouped_Number(999), "999");
    EXPECT_EQ(Grouped_Number(1000), "1,000");
    EXPECT_EQ(Grouped_Number(1234567), "1,234,567");
}

TEST(RecentDocuments, TheLastTenNewestFirstInTheConfigurationFolder)
{
    DataFixture f;
    EXPECT_TRUE(Read_Recent_Documents(f.st).empty()) << "no file yet";
    // After twelve notes, 12 down to 3 are kept. Noting 5 again moves it to the front without a
    // second copy, so 3 is still last.
    for (int i = 1; i <= 12; ++i)
        ASSERT_TRUE(Note_Recent_Document(f.st, "/docs/" + std::to_string(i) + ".docx"));
    ASSERT_TRUE(Note_Recent_Document(f.st, "/docs/5.docx"));  // moves up, not twice
    const std::vector<std::string> recent = Read_Recent_Documents(f.st);
    ASSERT_EQ(recent.size(), kRecentDocuments);
    EXPECT_EQ(recent.front(), "/docs/5.docx");
    EXPECT_EQ(recent[1], "/docs/12.docx");
    EXPECT_EQ(recent.back(), "/docs/3.docx");
    EXPECT_EQ(std::count(recent.begin(), recent.end(), "/docs/5.docx"), 1);
    // One path per line, newest first, each ending in "\n".
    EXPECT_EQ(readFile(f.folder.config(kRecentDocumentsFile)).substr(0, 13), "/docs/5.docx\n");

    // A hand-edited file with blank lines, CR LF ends and repeats reads cleanly.
    writeFile(f.folder.config(kRecentDocumentsFile), "/a.txt\r\n\r\n/b.md\n/a.txt\n");
    // Blank lines are dropped, CR is stripped, and a repeat is kept only at its first place.
    EXPECT_EQ(Read_Recent_Documents(f.st), (std::vector<std::string>{"/a.txt", "/b.md"}));
    // A path holding a line break could not be stored as one line, so it is refused.
    EXPECT_FALSE(Note_Recent_Document(f.st, "/bad\nname.txt"));
    EXPECT_EQ(Read_Recent_Documents(f.st).size(), 2u) << "a refused path leaves the file as it was";
}

}  // namespace
}  // namespace vx::test
