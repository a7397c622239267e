/*
 * Drives the command-line tool's lexicon commands (add, usage, group, delete, export, import and
 * words) through the fixture's cli() runner, then checks both what each command prints and what it
 * leaves in the program folder. The helpers reload the lexicon from disk on every call, so each
 * check sees what a fresh process would see. indexOf also cross-checks the group file size and
 * every coverage file's length and state byte, so each lookup is also a consistency test of the
 * whole data set.
 */
#include "cli/cli_fixture.h"
#include "common/ignore_states.h"
#include "platform/single_instance.h"

#include <iterator>
#include <sstream>

namespace vx::test {
namespace {

// Fixture whose helpers look a word up in a freshly loaded copy of the program folder's lexicon,
// not in any state kept between commands.
class CliLexicon : public CliFixture {
protected:
    // Index of the word in the prepared lexicon, -1 when absent; checks that
    // the lexicon file, the group file and every coverage file agree.
    int indexOf(const std::string& word)
    {
        TestState t;
        loadLexicon(t.st, program);
        const int index = Find_Word_Ignoring_Case(t.st, word);
        const size_t words = t.st.lexicon.wordCount();
        // Only a lower bound is checked, because the group file may hold more than one record per
        // word; AddUsageDeleteRoundTrip separately checks that a delete shrinks it by exactly one
        // record.
        EXPECT_GE(readFile(program + "/Data/Group_Lexicon.dct").size(), words * kGroupRecordSize);
        // Modes run from 1 to kModeCount inclusive, and each mode's coverage file has the fixed
        // size kIgnoreArraySize whatever the word count.
        for (int mode = 1; mode <= kModeCount; ++mode) {
            const std::string states = readFile(Coverage_File_Path(t.st, mode));
            EXPECT_EQ(states.size(), size_t(kIgnoreArraySize)) << mode;
            if (index >= 0) {
                // A word that is present must be a never-ignored user word in every mode, which is
                // the state an add gives it.
                EXPECT_EQ(states[static_cast<size_t>(index)], char(kUserNeverIgnore)) << "mode " << mode;
            }
        }
        if (index >= 0) {
            // Group records are indexed in step with lexicon lines, so the record at the word's
            // index must name that same word.
            EXPECT_EQ(t.st.lexicon.groups[index].word, word);
        }
        return index;
    }

    // Returns the raw lexicon line for the word, CRLF ending included, or an empty string when the
    // word is absent.
    std::string lineOf(const std::string& word)
    {
        TestState t;
        loadLexicon(t.st, program);
        const int index = Find_Word_Ignoring_Case(t.st, word);
        return index < 0 ? std::string() : t.st.lexicon.lines[index];
    }
};

// Adds a word given in mixed case, replaces its usage, lists its group and deletes it, checking
// the files after each step.
TEST_F(CliLexicon, AddUsageDeleteRoundTrip)
{
    CliResult r = cli({"add", "Gizmo", "a small gadget"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The word is stored and reported in lower case even though it was given as Gizmo.
    EXPECT_EQ(r.out, "Added \"gizmo\" to the lexicon.\n");
    EXPECT_GE(indexOf("gizmo"), 0);
    // A lexicon line is the word, then " = ", then the usage, ended by CRLF.
    EXPECT_EQ(lineOf("gizmo"), "gizmo = a small gadget\r\n");

    r = cli({"usage", "gizmo", "a handy little device: a kitchen gizmo"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(lineOf("gizmo"), "gizmo = a handy little device: a kitchen gizmo\r\n");

    r = cli({"group", "gizmo"});
    // A word with no group partners lists only itself, with a tab between word and usage.
    EXPECT_EQ(r.out, "gizmo\ta handy little device: a kitchen gizmo\n");

    // The size is read just before the delete, so the shrink is measured against the file as it
    // stood with the word present.
    const size_t groupsBefore = readFile(program + "/Data/Group_Lexicon.dct").size();
    r = cli({"delete", "gizmo"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(indexOf("gizmo"), -1);
    EXPECT_EQ(readFile(program + "/Data/Group_Lexicon.dct").size(), groupsBefore - kGroupRecordSize);
}

// Every refused change exits with status 2 and names its reason on stderr, and the lexicon file
// stays byte for byte as it was after the one good add.
TEST_F(CliLexicon, RefusalsChangeNothing)
{
    ASSERT_EQ(cli({"add", "gizmo", "a gadget"}).status, 0);
    const std::string lexicon = readFile(program + "/Data/American_Standard.lex");
    struct Case {
        std::vector<std::string> args;
        std::string reason;
    };
    // The first case differs from the stored word only in case, so the duplicate check ignores
    // case. The length cases each sit one past their limit: 28 letters against 27, and 98 usage
    // characters against 97.
    const std::vector<Case> cases = {
        {{"add", "GIZMO", "again"}, "already in the lexicon"},
        {{"add", "well-to-do", "x"}, "more than one hyphen"},
        {{"add", "'tis", "x"}, "BEGIN with a single quote"},
        {{"add", "a.b", "x"}, "only lower-case letters"},
        {{"add", std::string(28, 'w'), "x"}, "longer than 27"},
        {{"add", "wordy", std::string(98, 'u')}, "longer than 97"},
        {{"add", "wordy", "two\nlines"}, "one line"},
        {{"delete", "their"}, "only user words"},
        {{"usage", "their", "mine now"}, "only user words"},
        {{"delete", "nosuchword"}, "not in the lexicon"},
    };
    for (const Case& c : cases) {
        const CliResult r = cli(c.args);
        // args[1] labels each failure by the word or option it concerns.
        EXPECT_EQ(r.status, 2) << c.args[1];
        // Only a fragment of the message is matched, so the wording around the reason may change.
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << c.args[1] << ": " << r.err;
    }
    EXPECT_EQ(readFile(program + "/Data/American_Standard.lex"), lexicon);
}

// Holding the same lock file the window uses is enough for the tool to refuse a change; once the
// lock is released the very same add succeeds, so the refusal came from the lock alone.
TEST_F(CliLexicon, ChangesAreRefusedWhileTheWindowRuns)
{
    SingleInstanceLock window(temp.root() + "/run/verbatrix.lock");
    ASSERT_TRUE(window.acquire());
    const CliResult r = cli({"add", "gizmo", "a gadget"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("Verbatrix is running"), std::string::npos) << r.err;
    window.release();
    EXPECT_EQ(cli({"add", "gizmo", "a gadget"}).status, 0);
}

TEST_F(CliLexicon, ExportThenImportIntoAFreshInstallation)
{
    ASSERT_EQ(cli({"add", "gizmo", "a small gadget"}).status, 0);
    ASSERT_EQ(cli({"add", "gizmos", "more than one gizmo"}).status, 0);
    ASSERT_EQ(cli({"add", "widget", "a small part"}).status, 0);
    {
        // Group gizmo with gizmos and widget, as the group editor would.
        TestState t;
        loadLexicon(t.st, program);
        const int gizmo = Find_Word_Ignoring_Case(t.st, "gizmo");
        GroupRecord& g = t.st.lexicon.groups[gizmo];
        // The group holds three members; the remaining five of the eight member slots are zero.
        g.count = 3;
        g.members = {static_cast<std::uint16_t>(gizmo),
                     static_cast<std::uint16_t>(Find_Word_Ignoring_Case(t.st, "gizmos")),
                     static_cast<std::uint16_t>(Find_Word_Ignoring_Case(t.st, "widget")), 0, 0, 0, 0, 0};
        // The grouping is saved straight to the group file, so the CLI export that follows reads
        // it from disk.
        ASSERT_EQ(Save_Group_Table(t.st), 0);
    }
    CliResult r = cli({"export", path("words.tsv")});
    ASSERT_EQ(r.status, 0) << r.err;
    // Export writes one line per word: word, usage and the comma-joined group members. A word with
    // no group lists only itself in the third column.
    EXPECT_EQ(readFile(path("words.tsv")),
              "gizmo\ta small gadget\tgizmo,gizmos,widget\n"
              "gizmos\tmore than one gizmo\tgizmos\n"
              "widget\ta small part\twidget\n");

    // Pointing program at a second installation makes every later cli() call run against that
    // folder.
    program = temp.root() + "/second";
    install(program);
    r = cli({"import", path("words.tsv")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(cli({"export", path("again.tsv")}).status, 0);
    // Exporting the imported data gives exactly the first export, so import brought back the
    // words, their usages and the grouping.
    EXPECT_EQ(readFile(path("again.tsv")), readFile(path("words.tsv")));
}

TEST_F(CliLexicon, ImportReportsRefusedLinesAndAddsTheRest)
{
    writeFile(path("words.tsv"), "gizmo\ta small gadget\n"
                                 "their\tmine\n"
                                 "bad word\tx\n"
                                 "no usage column\n"
                                 "\n"
                                 "widget\ta part\tgizmo,widget,nosuch\n");
    const CliResult r = cli({"import", path("words.tsv")});
    // Status 1 reports that some lines were refused while the others were still added.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("words.tsv:2: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("words.tsv:3: You entered a space."), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("words.tsv:4: "), std::string::npos) << r.err;
    // The line is imported; the group word that is not in the lexicon is named.
    EXPECT_NE(r.err.find("words.tsv:6: \"nosuch\" is not in the lexicon; it was left out of the group of "
                         "\"widget\".\n"),
              std::string::npos)
        << r.err;
    EXPECT_GE(indexOf("gizmo"), 0);
    // The listed members that exist, in the listed order.
    EXPECT_EQ(cli({"group", "widget"}).out, "gizmo\ta small gadget\nwidget\ta part\n");
}

TEST_F(CliLexicon, WordsListsEveryWordWithItsStateByName)
{
    ASSERT_EQ(cli({"add", "gizmo", "a small gadget"}).status, 0);
    const CliResult r = cli({"words", "--lexicon-mode", "2"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The index is looked up after the listing. The listing prints index, word, state name and
    // usage, separated by tabs.
    const int index = indexOf("gizmo");
    EXPECT_NE(r.out.find("\n" + std::to_string(index) + "\tgizmo\tNever Ignore (user word)\ta small gadget\n"),
              std::string::npos);
    // The listing begins with index 0, with no header line before it.
    EXPECT_EQ(r.out.rfind("0\t", 0), 0u);

    // Every state by its name, in the mode named by its name.
    const std::string coverage = program + "/Configurations/Coverage_4_Checkmark_Status.dat";
    // The first six bytes of mode 4's coverage file are set to each state in turn, so the first
    // six listed words must show those states in that order.
    std::string states = readFile(coverage);
    const struct {
        std::uint8_t state;
        const char* name;
    } cases[] = {{kNeverIgnore, "Never Ignore"},
                 {kIgnoreExpedited, "Ignore on Expedited Search"},
                 {kAlwaysIgnore, "Always Ignore"},
                 {kUserNeverIgnore, "Never Ignore (user word)"},
                 {kUserIgnoreExpedited, "Ignore on Expedited Search (user word)"},
                 {kUserAlwaysIgnore, "Always Ignore (user word)"}};
    for (size_t i = 0; i < std::size(cases); ++i)
        states[i] = static_cast<char>(cases[i].state);
    writeFile(coverage, states);
    // Mode 4 is asked for by its name "two" rather than by its number.
    const CliResult byName = cli({"words", "--lexicon-mode", "two"});
    ASSERT_EQ(byName.status, 0) << byName.err;
    std::istringstream lines(byName.out);
    std::string line;
    for (const auto& c : cases) {
        ASSERT_TRUE(std::getline(lines, line));
        // Skips the index and word columns by finding the second tab, then checks that the state
        // name is followed at once by a tab, so "Never Ignore" cannot match "Never Ignore (user
        // word)".
        EXPECT_EQ(line.substr(line.find('\t', line.find('\t') + 1) + 1).rfind(std::string(c.name) + "\t", 0), 0u)
            << line;
    }
}

}  // namespace
}  // namespace vx::test
