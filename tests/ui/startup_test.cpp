/*
 * Checks CVerbatrixApp start-up failures over a temporary program folder. Each test removes or
 * empties one file, or takes the instance lock first, then runs InitInstance. It then checks
 * either the trace text of the fatal error box or the single warning box. A fatal end reaches the
 * test as a thrown ProcessEnded carrying status 1, and the trace is the text of the last box
 * shown, one line per module.
 */
#include "app/verbatrix_app.h"
#include "platform/registry.h"
#include "platform/single_instance.h"
#include "support/test_support.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace vx {
namespace {

class Startup : public ::testing::Test {
protected:
    test::TempProgramFolder folder;
    test::TestState t;

    CVerbatrixApp::Settings settings() const
    {
        CVerbatrixApp::Settings s;
        s.registryPath = folder.registryPath();
        s.lockName = folder.root() + "/verbatrix.lock";
        return s;
    }

    // Runs start-up and returns the fatal error number's trace text, or "" when
    // start-up did not end in the fatal error box.
    std::string startExpectingFatal()
    {
        // Returns an empty string when InitInstance returns without throwing, so a start-up that
        // fails to end fatally shows up as a mismatch in the caller's EXPECT.
        CVerbatrixApp app(t.st, settings());
        try {
            app.InitInstance();
        } catch (const ProcessEnded& e) {
            EXPECT_EQ(e.status, 1);
            return t.boxes.shown.back().text;
        }
        return {};
    }
};

TEST_F(Startup, MissingRegistryKeyEndsWith501)
{
    std::filesystem::remove(folder.registryPath());
    EXPECT_EQ(startExpectingFatal(), "Verbatrix internal error.  Error Number = -501\n");
}

TEST_F(Startup, MissingSetupRecordNamesFourModules)
{
    std::filesystem::remove(folder.config("Setup.dat"));
    EXPECT_EQ(startExpectingFatal(),
              "Verbatrix internal error.  Error Number = -107\n"
              "Filemngr internal error.  Error Number = -107\n"
              "Transfer_Setup_Data internal error.  Error Number = -107\n"
              "VX_Config_Data internal error.  Error Number = -107\n");
}

TEST_F(Startup, EmptyUserRecordEndsWith401)
{
    test::writeFile(folder.config("Standard.USR"), "");
    const std::string trace = startExpectingFatal();
    EXPECT_NE(trace.find("Transfer_User_Data internal error.  Error Number = -401"), std::string::npos) << trace;
}

TEST_F(Startup, MissingWhereisIsCreatedThenTheSetupRecordIsMissed)
{
    // whereis.dat is created again even though start-up then stops with -107.
    std::filesystem::remove(folder.config("whereis.dat"));
    const std::string trace = startExpectingFatal();
    EXPECT_TRUE(std::filesystem::exists(folder.config("whereis.dat")));
    EXPECT_NE(trace.find("Error Number = -107"), std::string::npos);
}

TEST_F(Startup, ASecondCopyWarnsAndTouchesNothing)
{
    // Holding the lock first makes this start a second copy. whereis.dat is removed so that its
    // absence afterwards shows the refusal happened before any file was created.
    SingleInstanceLock first(settings().lockName);
    ASSERT_TRUE(first.acquire());
    std::filesystem::remove(folder.config("whereis.dat"));  // would be created by a real start
    CVerbatrixApp app(t.st, settings());
    bool windowRan = false;
    app.runMainWindow = [&](ProgramState&, const std::string&) {
        windowRan = true;
        return int(kIdOk);
    };
    EXPECT_FALSE(app.InitInstance());
    EXPECT_TRUE(app.refusedSecondCopy());
    EXPECT_FALSE(windowRan);
    EXPECT_FALSE(std::filesystem::exists(folder.config("whereis.dat")));
    ASSERT_EQ(t.boxes.shown.size(), 1u);
    EXPECT_EQ(t.boxes.shown[0].icon, BoxIcon::Stop);
    EXPECT_EQ(t.boxes.shown[0].text,
              "**** WARNING **** WARNING ****\nThe Verbatrix program is already running! \nYou cannot start "
              "multiple copies of Verbatrix.\nThis second copy of Verbatrix will exit \nafter you press the OK "
              "button.");
}

TEST_F(Startup, OptionsAreReadAndTheLogoScreenIsAlwaysOff)
{
    CVerbatrixApp app(t.st, settings());
    bool windowRan = false;
    app.runMainWindow = [&](ProgramState& st, const std::string&) {
        windowRan = true;
        // The logo screen reads 0 here whatever the options file holds. The other two values are
        // read from the folder's files.
        EXPECT_EQ(st.options.logoScreen(), 0);
        EXPECT_EQ(st.options.toolTips(), 1);
        EXPECT_EQ(st.records.user.lexiconFile, "American_Standard.lex");
        return int(kIdOk);
    };
    EXPECT_FALSE(app.InitInstance());
    EXPECT_TRUE(windowRan);
}

}  // namespace
}  // namespace vx
