// An add or a delete of a user word killed at every disk step, followed by a
// new start: every file is whole and aligned, the word fully in or fully out.
#include "common/data_codes.h"
#include "common/data_test_fixture.h"
#include "common/user_words.h"
#include "platform/file_ops.h"

#include <filesystem>
#include <functional>

namespace vx::test {
namespace {

// Files an add or a delete changes: lexicon, group file, current-search file
// and ten coverage files (the program parameters are written with the same
// content, so they are left alone), and the copies of the 14 files of the
// data set as they were, kept in last-good/.
constexpr int kChangedFiles = 13 + 14;

void setUp(DataFixture& f)
{
    // b and d form the group {0, 2}, and c is alone. The coverage files alternate in their first
    // byte by mode.
    f.writeLexicon({"b", "c", "d"});
    writeFile(f.groupPath(), recordBytes("b", {0, 2}) + recordBytes("c", {1}) + recordBytes("d", {0, 2}));
    for (int m = 1; m <= kModeCount; ++m)
        writeFile(f.coveragePath(m), stateImage({static_cast<std::uint8_t>(m % 2), 9, 0}));
    writeFile(f.currentPath(), stateImage({1, 9, 0}));
    ASSERT_EQ(f.start(), 0);
}

// A fresh process on the same program folder.
struct Restart {
    TestState t;
    explicit Restart(const DataFixture& f)
    {
        EXPECT_EQ(Resolve_Folders(t.st, f.folder.programFolder()), 0);
        EXPECT_EQ(Load_Configuration(t.st), 0);
        EXPECT_EQ(Load_States_And_Lexicon(t.st), 0);
    }
};

using Change = std::function<int(ProgramState&, int stopAfterStep)>;

void killAtEveryStep(const Change& change, const std::string& word, bool wordAfter)
{
    // A run with stop 0 goes to the end and gives the fully changed file set used as the target.
    DataFixture reference;
    setUp(reference);
    const FileMap before = reference.snapshot();
    ASSERT_EQ(change(reference.st, 0), 0);
    const FileMap after = reference.snapshot();
    ASSERT_NE(before, after);

    const int steps = Commit_Step_Count(kChangedFiles);
    // Steps up to kChangedFiles stage the files, and the next step writes the journal. From that
    // step on, a restart must roll forward. Before it, a restart must discard the change.
    const int journalWritten = kChangedFiles + 1;
    for (int n = 1; n <= steps + 1; ++n) {
        SCOPED_TRACE("stopped after step " + std::to_string(n));
        DataFixture f;
        setUp(f);
        // Stopping after the last step, or beyond it, lets the change finish and return 0.
        EXPECT_EQ(change(f.st, n), n <= steps ? kStoppedForTest : 0);

        Restart again(f);
        const bool changed = n >= journalWritten;
        EXPECT_EQ(f.snapshot(), changed ? after : before);
        const ProgramState& st = again.t.st;
        EXPECT_EQ(st.lexicon.repairedGroups, 0);
        bool present = false;
        for (int i = 0; i < st.lexicon.wordCount(); ++i) {
            // Each group record names the word on its own line, so no file is left shifted against
            // another.
            EXPECT_EQ(st.lexicon.groups[i].word, Line_Word(st.lexicon.lines[i]));
            present = present || Line_Word(st.lexicon.lines[i]) == word;
        }
        EXPECT_EQ(present, changed ? wordAfter : !wordAfter);
    }
}

TEST(UserWordRecovery, AddKilledAtEveryStep)
{
    // "a" sorts before every word, so every existing index moves.
    killAtEveryStep([](ProgramState& st, int stop) { return Add_User_Word(st, "a", "first", stop); }, "a", true);
}

TEST(UserWordRecovery, DeleteKilledAtEveryStep)
{
    // Index 1 is "c".
    killAtEveryStep([](ProgramState& st, int stop) { return Delete_User_Word(st, 1, stop); }, "c", false);
}

TEST(UserWordRecovery, AFileThatCannotBeWrittenStopsTheWholeChange)
{
    DataFixture f;
    setUp(f);
    // The read-only coverage file makes both changes fail before any file is replaced.
    std::filesystem::permissions(f.coveragePath(5), std::filesystem::perms::owner_read);
    const FileMap before = f.snapshot();
    const std::vector<std::string> words = f.words();

    EXPECT_EQ(Add_User_Word(f.st, "a", "first"), -107);
    EXPECT_EQ(Delete_User_Word(f.st, 1), -107);

    EXPECT_EQ(f.snapshot(), before);
    EXPECT_EQ(f.words(), words);
    // The in-memory state keeps the first byte it was loaded with.
    EXPECT_EQ(f.st.ignore.bytes[0], 1);
}

TEST(UserWordRecovery, JournalsAreFinishedOnlyWhenComplete)
{
    struct Case {
        const char* what;
        std::string journal;
        std::string staged;  // new content waiting beside the lexicon file
        Recovery outcome;
        bool lexiconReplaced;
    };
    const std::string staged = "a = first\r\n";
    const std::string size = std::to_string(staged.size());
    // A journal is a header, one "size path" line per staged file and an END line. It is finished
    // only when it ends with END and the staged size matches. Otherwise it is discarded. Either
    // way, the journal and the staged file are removed.
    const Case cases[] = {
        {"complete", "VERBATRIX FILE JOURNAL 1\n" + size + " Data/American_Standard.lex\nEND 1\n", staged,
         Recovery::RolledForward, true},
        {"without its end", "VERBATRIX FILE JOURNAL 1\n" + size + " Data/American_Standard.lex\n", staged,
         Recovery::Discarded, false},
        {"size differs", "VERBATRIX FILE JOURNAL 1\n99 Data/American_Standard.lex\nEND 1\n", staged,
         Recovery::Discarded, false},
        {"empty", "", staged, Recovery::Discarded, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataFixture f;
        f.writeLexicon({"b"});
        const std::string old = readFile(f.lexiconPath());
        writeFile(f.folder.config(kJournalFile), c.journal);
        writeFile(f.lexiconPath() + kStagedSuffix, c.staged);

        EXPECT_EQ(Recover_Interrupted_Changes(f.st), c.outcome);

        EXPECT_EQ(readFile(f.lexiconPath()), c.lexiconReplaced ? staged : old);
        EXPECT_FALSE(files::exists(f.lexiconPath() + kStagedSuffix));
        EXPECT_FALSE(files::exists(f.folder.config(kJournalFile)));
    }
}

TEST(UserWordRecovery, APendingChangeIsInPlaceBeforeTheLexiconIsRead)
{
    DataFixture f;
    f.writeLexicon({"b"});
    ASSERT_EQ(f.start(), 0);
    // A change whose renames stopped part-way while the program ran on.
    const std::string staged = "a = first\r\n";
    writeFile(f.lexiconPath() + kStagedSuffix, staged);
    writeFile(f.folder.config(kJournalFile), "VERBATRIX FILE JOURNAL 1\n" + std::to_string(staged.size()) +
                                                 " Data/American_Standard.lex\nEND 1\n");
    // Load_Lexicon finishes the pending change first, so it reads the staged content.
    ASSERT_EQ(Load_Lexicon(f.st), 0);
    EXPECT_EQ(f.words(), std::vector<std::string>{"a"});
    EXPECT_FALSE(files::exists(f.folder.config(kJournalFile)));
}

TEST(UserWordRecovery, LeftoverTemporaryFilesAreRemovedAtStart)
{
    DataFixture f;
    setUp(f);
    const FileMap clean = f.snapshot();
    // Temporary data-folder names, .vxtmp files and staged copies are all left over from an
    // interrupted change.
    const std::string leftovers[] = {
        f.folder.data("Temp_Lexicon.dct"),         f.folder.data("Old_Alphabetized_Lexicon.dct"),
        f.folder.data("Old_Group_Lexicon.dct"),    f.groupPath() + ".vxtmp",
        f.coveragePath(4) + kStagedSuffix,         f.folder.config(std::string(kJournalFile) + ".vxtmp"),
    };
    for (const std::string& path : leftovers)
        writeFile(path, "half a file");
    // With no journal there is nothing to finish. The snapshot equal to the clean one shows that
    // the leftovers were deleted and nothing else changed.
    EXPECT_EQ(Recover_Interrupted_Changes(f.st), Recovery::Nothing);
    EXPECT_EQ(f.snapshot(), clean);
}

}  // namespace
}  // namespace vx::test
