// The start-up of CVerbatrixApp over a temporary program folder: the loaders
// of the ignore states and the lexicon, the final save, and the fatal error
// box of the files they require.
#include "app/verbatrix_app.h"
#include "common/config_records.h"
#include "common/ignore_states.h"
#include "common/lexicon_store.h"
#include "platform/file_ops.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace vx::test {
namespace {

// Holds one temporary program folder and test state per run. ended and windowRan record how the
// run finished, and windowResult is the value runMainWindow's lambda returns.
struct AppRun {
    TempProgramFolder folder;
    TestState t;
    bool ended = false;
    bool windowRan = false;
    int windowResult = kIdOk;

    // A small factory lexicon of our own with matching states.
    AppRun()
    {
        // Two groups separated by a blank line: lead/led and loose/lose. That makes four words,
        // with two in groups[0].
        writeFile(folder.data("backup/American_Standard.lex"),
                  "lead = to guide\r\nled = past of lead\r\n\r\nloose = not tight\r\nlose = to misplace\r\n\r\n");
        // Each mode gets one byte per word: lead 1, led 0, loose 9, lose 0. This gives the counts
        // checked later: never 2, expedited 1, always 1.
        for (int m = 1; m <= kModeCount; ++m)
            writeFile(folder.config(Coverage_File_Name(m)), std::string("\x01\x00\x09\x00", 4));
        // The current file is a full kIgnoreArraySize image of zeros. Only the first three bytes
        // are set; the fourth, for lose, stays 0.
        writeFile(folder.config(kCurrentSearchFile), std::string(kIgnoreArraySize, '\0').replace(0, 3, std::string("\x01\x00\x09", 3)));
    }

    void run(std::string registryPath = {})
    {
        CVerbatrixApp::Settings settings;
        settings.registryPath = registryPath.empty() ? folder.registryPath() : registryPath;
        // The lock lives inside this test's own folder, so each AppRun has a lock of its own.
        settings.lockName = folder.root() + "/verbatrix.lock";
        CVerbatrixApp app(t.st, settings);
        app.runMainWindow = [this](ProgramState&, const std::string&) {
            windowRan = true;
            return windowResult;
        };
        // A fatal end throws ProcessEnded here instead of ending the test process. ended is how a
        // test tells that path apart from a normal return.
        try {
            EXPECT_FALSE(app.InitInstance());
        } catch (const ProcessEnded&) {
            ended = true;
        }
    }

    std::string traceBox() const { return t.boxes.shown.empty() ? "" : t.boxes.shown.back().text; }
};

// Builds one line per module, in the order given, all with the same code. For example,
// ({"Verbatrix", "Alphadct"}, -107) gives two lines, each ending in "Error Number = -107".
std::string traceLines(std::initializer_list<const char*> modules, int code)
{
    std::string text;
    for (const char* m : modules)
        text += std::string(m) + " internal error.  Error Number = " + std::to_string(code) + "\n";
    return text;
}

TEST(StartUp, LoadsStatesAndPreparesTheLexiconThenSavesOnClose)
{
    AppRun app;
    app.run();
    ASSERT_FALSE(app.ended);
    ASSERT_TRUE(app.windowRan);
    const ProgramState& st = app.t.st;
    EXPECT_EQ(st.lexicon.wordCount(), 4);
    EXPECT_EQ(st.lexicon.groups[0].count, 2);  // lead, led
    EXPECT_EQ(st.ignore.alwaysCount, 1);
    EXPECT_EQ(st.ignore.expeditedCount, 1);
    EXPECT_EQ(st.ignore.neverCount, 2);
    EXPECT_EQ(st.activeMode, 1);
    EXPECT_EQ(st.previousMode, 1);
    EXPECT_EQ(st.lexiconPrepared, 1);
    // Step 14 wrote the parameters with the lexicon now prepared.
    EXPECT_EQ(readFile(app.folder.config(kProgramParametersFile))[16], 1);
}

TEST(StartUp, WindowNotCreatedWritesNothing)
{
    AppRun app;
    app.windowResult = kWindowNotCreated;
    app.run();
    ASSERT_TRUE(app.windowRan);
    // Byte 16 of the parameters file stays 0 here, where the normal run leaves it at 1.
    EXPECT_EQ(readFile(app.folder.config(kProgramParametersFile))[16], 0);
}

TEST(StartUp, MissingRequiredFilesEndInTheFatalErrorBox)
{
    struct Case {
        const char* what;
        std::function<void(AppRun&)> damage;
        std::string trace;  // the fatal box's text
    };
    const Case cases[] = {
        {"current-search file missing",
         [](AppRun& a) { std::filesystem::remove(a.folder.config(kCurrentSearchFile)); },
         traceLines({"Verbatrix", "Transfer_Checkmark_Data", "Filemngr"}, -101)},
        {"program parameters short",
         [](AppRun& a) { writeFile(a.folder.config(kProgramParametersFile), std::string(20, '\0')); },
         traceLines({"Verbatrix", "Transfer_Checkmark_Data", "Filemngr", "Filemngr"}, -104)},
        {"user record names no lexicon file",
         [](AppRun& a) {
             std::string parameters = readFile(a.folder.config(kProgramParametersFile));
             parameters[16] = 1;  // prepared: the load opens the data folder itself
             writeFile(a.folder.config(kProgramParametersFile), parameters);
             writeFile(a.folder.config("Standard.USR"),
                       "* user\r\nVerbatrix User Record\r\nAmerican Standard\r\nStandard\r\nAmerican English\r\n"
                       "American Standard\r\n\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
         },
         traceLines({"Verbatrix", "Alphadct"}, -107)},
    };
    // Each case uses a fresh AppRun, so one case's damage cannot carry into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppRun app;
        c.damage(app);
        app.run();
        EXPECT_TRUE(app.ended);
        EXPECT_FALSE(app.windowRan);
        EXPECT_EQ(app.traceBox(), c.trace);
    }
}

}  // namespace
}  // namespace vx::test

namespace vx::test {
namespace {

// A lexicon cut short after a change: start-up names it and offers the last
// good set; restored, the window runs on the whole lexicon; declined, the
// program ends without changing a file.
TEST(StartUp, DamagedDataOfferTheLastGoodSet)
{
    for (const BoxAnswer answer : {BoxAnswer::Yes, BoxAnswer::No}) {
        SCOPED_TRACE(answer == BoxAnswer::Yes ? "restore" : "decline");
        // A first normal run writes the Data, Configurations and last-good folders. They are
        // copied into a second folder so only that copy gets damaged.
        AppRun first;
        first.run();
        ASSERT_TRUE(first.windowRan);
        AppRun again;
        namespace fs = std::filesystem;
        for (const char* sub : {"Data", "Configurations", "last-good"}) {
            fs::remove_all(again.folder.programFolder() + "/" + sub);
            fs::copy(first.folder.programFolder() + "/" + sub, again.folder.programFolder() + "/" + sub,
                     fs::copy_options::recursive);
        }
        const std::string lexicon = again.folder.data("American_Standard.lex");
        const std::string whole = readFile(lexicon);
        // Cutting the lexicon to one line leaves 1 listed word against the 4 group records, which
        // is the mismatch named in the question.
        writeFile(lexicon, "lead = to guide\r\n");
        again.t.boxes.answer(answer);
        again.run();
        ASSERT_FALSE(again.t.boxes.shown.empty());
        const BoxRequest& question = again.t.boxes.shown.front();
        EXPECT_EQ(question.caption, "Question");
        EXPECT_NE(question.text.find(lexicon + " is damaged: it lists 1 word, but the group file holds 4 records."),
                  std::string::npos)
            << question.text;
        EXPECT_EQ(again.windowRan, answer == BoxAnswer::Yes);
        if (answer == BoxAnswer::Yes) {
            EXPECT_EQ(again.t.st.lexicon.wordCount(), 4);
            EXPECT_EQ(readFile(lexicon), whole);
        } else {
            EXPECT_EQ(again.t.boxes.shown.back().caption, "Problem");
            EXPECT_EQ(readFile(lexicon), "lead = to guide\r\n");
        }
    }
}

}  // namespace
}  // namespace vx::test

namespace vx::test {
namespace {

// A command-line change paused half-way holds the program's locks: a window
// started meanwhile is refused as a second copy and touches no file.
TEST(StartUp, AWindowStartedDuringACommandLineChangeTouchesNothing)
{
    namespace fs = std::filesystem;
    AppRun window;
    const std::string marker = window.folder.root() + "/paused";
    const pid_t change = ::fork();
    // The child sets its runtime and config directories to the test folder, then runs the
    // command-line program. _exit(127) is reached only if execl fails.
    if (change == 0) {
        ::setenv("XDG_RUNTIME_DIR", window.folder.root().c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (window.folder.root() + "/config").c_str(), 1);
        ::setenv("VERBATRIX_FAULT", ("pause:3:" + marker).c_str(), 1);
        ::execl(VX_TEST_BINARY_DIR "/src/verbatrix-cli", "verbatrix-cli", "--program-folder",
                window.folder.programFolder().c_str(), "add", "quokka", "a marsupial", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Waits up to 2000 × 5 ms, about 10 seconds, for the child to create the marker file.
    for (int i = 0; i < 2000 && !fs::exists(marker); ++i)
        ::usleep(5000);
    ASSERT_TRUE(fs::exists(marker));
    const std::string lexicon = readFile(window.folder.data("American_Standard.lex"));

    window.run();
    EXPECT_FALSE(window.windowRan);
    ASSERT_EQ(window.t.boxes.shown.size(), 1u);
    EXPECT_NE(window.t.boxes.shown[0].text.find("already running"), std::string::npos);
    EXPECT_EQ(readFile(window.folder.data("American_Standard.lex")), lexicon);

    // Removing the marker lets the paused change carry on. The child must then exit with 0, and
    // the word must be added.
    fs::remove(marker);
    int status = 0;
    ::waitpid(change, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_NE(readFile(window.folder.data("American_Standard.lex")).find("quokka = a marsupial"), std::string::npos);
}

}  // namespace
}  // namespace vx::test
