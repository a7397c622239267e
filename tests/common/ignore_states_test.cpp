// Ignore states over real files: counts and the search test, the shifts that
// follow an insert or a delete in every lexicon mode, mode activation, and the
// transfer of the array with the program parameters.
#include "common/data_codes.h"
#include "common/data_test_fixture.h"
#include "common/user_words.h"
#include "platform/file_ops.h"

#include <filesystem>

namespace vx::test {
namespace {

// Distinct states per mode, so that each mode is seen shifted from its own.
Bytes modeStates(int mode) { return mode % 2 ? Bytes{1, 9, 0} : Bytes{0, 1, 9}; }

// Writes a different pattern per mode, odd modes 1, 9, 0 and even modes 0, 1, 9, so a shift
// applied to the wrong source shows up. The current-search file gets its own states, and the
// active mode is set in the parameters file before start-up reads them.
void writeModes(DataFixture& f, int active, const Bytes& current)
{
    for (int m = 1; m <= kModeCount; ++m)
        writeFile(f.coveragePath(m), stateImage(modeStates(m)));
    writeFile(f.currentPath(), stateImage(current));
    f.setActiveMode(active);
}

TEST(IgnoreStates, CountsAndSearchTest)
{
    DataFixture f;
    f.writeLexicon({"a", "b", "c", "d", "e", "f"});
    // The last three states are the first three plus 4. The case table below shows that adding 4
    // to 0, 1 or 9 changes neither search result, yet each of the three counts still comes to 2.
    f.writeAllStates({0, 1, 9, 4, 5, 13});
    ASSERT_EQ(f.start(), 0);
    EXPECT_EQ(f.st.ignore.alwaysCount, 2);
    EXPECT_EQ(f.st.ignore.expeditedCount, 2);
    EXPECT_EQ(f.st.ignore.neverCount, 2);

    struct Case {
        std::uint8_t state;
        bool expedited, extended;
    };
    const Case cases[] = {{0, true, true},  {1, false, true},  {9, false, false},
                          {4, true, true},  {5, false, true},  {13, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(Passes_Search_Test(c.state, kExpedited), c.expedited) << int(c.state);
        EXPECT_EQ(Passes_Search_Test(c.state, kExtended), c.extended) << int(c.state);
    }
}

TEST(ShiftCoverage, InsertAtIndexZeroShiftsEveryMode)
{
    // Both active modes are odd, so without the current-search file their coverage would read 1,
    // 9, 0. Expecting 5, 9, 0 shows that the active mode's file is shifted from the states in
    // memory, not from its own stale copy.
    for (const int active : {1, 3}) {
        SCOPED_TRACE(active);
        DataFixture f;
        f.writeLexicon({"b", "c", "d"});
        // The current-search file is ahead of the active mode's coverage file.
        writeModes(f, active, {5, 9, 0});
        ASSERT_EQ(f.start(), 0);

        ASSERT_EQ(Add_User_Word(f.st, "a", "first"), 0);
        ASSERT_EQ(f.st.lexicon.entry.index, 0);

        for (int m = 1; m <= kModeCount; ++m) {
            Bytes expected = m == active ? Bytes{5, 9, 0} : modeStates(m);
            // The new word at index 0 gets state 4 in front of the old states, while the file
            // keeps its fixed full size.
            expected.insert(expected.begin(), 4);
            EXPECT_EQ(f.states(f.coveragePath(m), 4), expected) << "mode " << m;
            EXPECT_EQ(readFile(f.coveragePath(m)).size(), static_cast<size_t>(kIgnoreArraySize));
        }
        EXPECT_EQ(f.states(f.currentPath(), 4), (Bytes{4, 5, 9, 0}));
        EXPECT_EQ(Bytes(f.st.ignore.bytes.begin(), f.st.ignore.bytes.begin() + 4), (Bytes{4, 5, 9, 0}));
        EXPECT_EQ(f.st.activeMode, active);
        EXPECT_EQ(f.st.ignore.neverCount, 2);
        // No journal file remains once the multi-file update has finished.
        EXPECT_FALSE(files::exists(f.folder.config(kJournalFile)));
    }
}

TEST(ShiftCoverage, DeleteClosesTheGapInEveryMode)
{
    DataFixture f;
    f.writeLexicon({"a", "b", "c", "d"});
    f.writeAllStates({4, 13, 0, 1});
    ASSERT_EQ(f.start(), 0);

    // Deleting index 1 removes state 13. Every mode and the current-search file close the gap to
    // 4, 0, 1, and no word is then counted as Always.
    ASSERT_EQ(Delete_User_Word(f.st, 1), 0);

    for (int m = 1; m <= kModeCount; ++m)
        EXPECT_EQ(f.states(f.coveragePath(m), 3), (Bytes{4, 0, 1})) << "mode " << m;
    EXPECT_EQ(f.states(f.currentPath(), 3), (Bytes{4, 0, 1}));
    EXPECT_EQ(f.words(), (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_EQ(f.st.ignore.alwaysCount, 0);
}

TEST(ShiftCoverage, NeverFillsAMissingOrShortCoverageFile)
{
    DataFixture f;
    f.writeLexicon({"b", "c", "d"});
    writeModes(f, 1, {1, 9, 0});
    // Mode 6 has no coverage file and mode 7 has a short 100-byte one. The shift must leave both
    // exactly as they were rather than create or pad them.
    std::filesystem::remove(f.coveragePath(6));
    writeFile(f.coveragePath(7), std::string(100, '\1'));
    ASSERT_EQ(f.start(), 0);

    ASSERT_EQ(Add_User_Word(f.st, "a", "first"), 0);

    EXPECT_FALSE(files::exists(f.coveragePath(6)));
    EXPECT_EQ(readFile(f.coveragePath(7)), std::string(100, '\1'));
    // Mode 8 is even, so 0, 1, 9 becomes 4, 0, 1, 9 with the inserted 4 in front.
    EXPECT_EQ(f.states(f.coveragePath(8), 4), (Bytes{4, 0, 1, 9}));
}

TEST(ActivateLexiconMode, SavesTheOldModeAndLoadsTheNew)
{
    struct Case {
        int mode;
        Bytes coverage1, array;
    };
    // Mode 1 is active; its coverage file lags behind the states in memory.
    const Case cases[] = {
        {3, {1, 1, 9}, {9, 1, 0}},  // coverage 3 holds 9, 1, 0
        {1, {1, 1, 9}, {1, 1, 9}},  // the active mode itself: saved and reloaded
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        DataFixture f;
        f.writeLexicon({"a", "b", "c"});
        f.writeAllStates({0, 0, 0});
        writeFile(f.coveragePath(3), stateImage({9, 1, 0}));
        ASSERT_EQ(f.start(), 0);
        // The in-memory states 1, 1, 9 differ from every file on disk. After activation, the
        // coverage file of mode 1 must hold them, whichever mode is being activated.
        f.st.ignore.bytes[0] = 1;
        f.st.ignore.bytes[1] = 1;
        f.st.ignore.bytes[2] = 9;

        ASSERT_EQ(Activate_Lexicon_Mode(f.st, c.mode), 0);

        EXPECT_EQ(readFile(f.coveragePath(1)), stateImage(c.coverage1));
        EXPECT_EQ(Bytes(f.st.ignore.bytes.begin(), f.st.ignore.bytes.begin() + 3), c.array);
        EXPECT_EQ(readFile(f.currentPath()), stateImage(c.array));
        EXPECT_EQ(f.st.activeMode, c.mode);
        EXPECT_EQ(f.st.previousMode, 1);
        EXPECT_EQ(f.st.parameters.activeMode(), c.mode);
        // Byte 12 of the parameters file holds the active mode number.
        EXPECT_EQ(readFile(f.folder.config(kProgramParametersFile))[12], static_cast<char>(c.mode));
        // Arrays 9, 1, 0 and 1, 1, 9 both give a count of 1. Of the states 0, 1 and 9, only 9
        // counts as Always.
        EXPECT_EQ(f.st.ignore.alwaysCount, 1);
    }
}

TEST(ActivateLexiconMode, MissingOrShortCoverageFileChangesNothing)
{
    struct Case {
        int mode;
        int code;
    };
    // Modes 4 and 5 are valid numbers whose coverage files are missing or short. Modes 9 and 0 are
    // refused as bad numbers before any file is touched.
    const Case cases[] = {{4, kCoverageFileUnusable}, {5, kCoverageFileUnusable}, {9, kBadModeNumber},
                          {0, kBadModeNumber}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        DataFixture f;
        f.writeLexicon({"a", "b", "c"});
        f.writeAllStates({0, 0, 0});
        std::filesystem::remove(f.coveragePath(4));
        writeFile(f.coveragePath(5), std::string(2509, '\0'));
        ASSERT_EQ(f.start(), 0);
        f.st.ignore.bytes[0] = 9;
        // The snapshot covers every file in the data and configuration folders. Failed activation
        // must leave all of them, the array and the active mode untouched.
        const FileMap before = f.snapshot();

        EXPECT_EQ(Activate_Lexicon_Mode(f.st, c.mode), c.code);

        EXPECT_EQ(f.snapshot(), before);
        EXPECT_EQ(f.st.ignore.bytes[0], 9);
        EXPECT_EQ(f.st.activeMode, 1);
        EXPECT_EQ(f.st.parameters.activeMode(), 1);
    }
}

TEST(TransferCheckmarkData, MovesArrayAndParametersTogether)
{
    DataFixture f;
    f.writeLexicon({"a"});
    f.writeAllStates({5});
    ASSERT_EQ(f.start(), 0);
    f.st.ignore.bytes[0] = 13;
    f.st.parameters.setSearchMode(0);
    // Direction 1 writes the array to the current-search file and the parameters to their file.
    // Search mode 0 appears there as four zero bytes from offset 8.
    ASSERT_EQ(Transfer_Checkmark_Data(f.st, 1), 0);
    EXPECT_EQ(readFile(f.currentPath()), stateImage({13}));
    EXPECT_EQ(readFile(f.folder.config(kProgramParametersFile)).substr(8, 4), std::string(4, '\0'));

    f.st.ignore.bytes[0] = 0;
    Clear_Module_Trace(f.st);
    // Direction 0 reads the saved state 13 back over the cleared byte and records a trace code.
    ASSERT_EQ(Transfer_Checkmark_Data(f.st, 0), 0);
    EXPECT_EQ(f.st.ignore.bytes[0], 13);
    EXPECT_EQ(f.st.trace.codes[0], 1023);

    writeFile(f.folder.config(kProgramParametersFile), std::string(50, '\0'));
    // A 50-byte parameters file is refused with -104.
    EXPECT_EQ(Transfer_Checkmark_Data(f.st, 0), -104);
    std::filesystem::remove(f.currentPath());
    // The trace is cleared so that the expected text holds only the lines of this failure. With
    // the current-search file also gone, -101 is returned, and both the transfer and the file
    // layer log it.
    Clear_Module_Trace(f.st);
    EXPECT_EQ(Transfer_Checkmark_Data(f.st, 0), -101);
    EXPECT_EQ(Module_Trace_Text(f.st, -101),
              "Transfer_Checkmark_Data internal error.  Error Number = -101\n"
              "Filemngr internal error.  Error Number = -101\n");
}

TEST(ModeNames, ReadAndWriteTheWholeBlock)
{
    DataFixture f;
    ModeNames names;
    ASSERT_EQ(Read_Mode_Names(f.st, names), 0);
    EXPECT_EQ(names.names[1], "Complete Standard");
    EXPECT_EQ(names.names[3], "One");
    EXPECT_EQ(names.names[0], "");
    names.names[3] = "Legal";
    ASSERT_EQ(Write_Mode_Names(f.st, names), 0);
    const std::string block = readFile(f.folder.config(kModeNamesFile));
    ASSERT_EQ(block.size(), static_cast<size_t>(kModeNamesSize));
    // Index 3's new name lands at byte 60, followed by a NUL, inside the fixed-size block.
    EXPECT_EQ(block.substr(60, 6), std::string("Legal\0", 6));
    ModeNames again;
    ASSERT_EQ(Read_Mode_Names(f.st, again), 0);
    EXPECT_EQ(again.names, names.names);
}

}  // namespace
}  // namespace vx::test
