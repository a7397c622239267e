// The program under a real X server (run by ctest through xvfb-run with the
// xcb platform): it starts, shows its main window (after the quick-start tips
// when they are on) and ends through Exit and its question, answered in the
// real message box. Skipped on other platforms.
#include "process_fixture.h"

#include "app/main_window_runner.h"
#include "app/verbatrix_app.h"
#include "controls/qt_message_box.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

namespace vx::test {
namespace {

TEST(ProgramUnderX, StartsShowsItsMainWindowAndEndsThroughExit)
{
    processTestApp();
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "needs a real X server (ctest runs it under xvfb-run)";

    TempProgramFolder folder;
    com::SetRegistryPath(folder.registryPath());
    const std::string document = folder.root() + "/start.docx";
    writeFile(document, docxBytes({"Storms affect their boats in the harbour every winter."}));

    ProgramState st;
    QtMessageBox boxes;
    ThrowingEnding ending;
    st.boxes = &boxes;
    st.ending = &ending;
    CVerbatrixApp::Settings settings;
    settings.registryPath = folder.registryPath();
    settings.lockName = "verbatrix-xserver-test.lock";
    settings.documentPath = document;
    CVerbatrixApp app(st, settings);

    int result = 0;
    bool shown = false, asked = false, chooserUsed = false, tipsClosed = false;
    app.runMainWindow = [&](ProgramState& state, const std::string& path) {
        result = Run_Main_Window(state, path, [&] {
            chooserUsed = true;
            return std::string();
        });
        return result;
    };
    // Acts on whatever is in front: the main window gets Exit, the question OK.
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QWidget* front = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(front)) {
            asked = box->text() == QStringLiteral("Are you sure you want to exit?");
            box->button(QMessageBox::Ok)->click();
        } else if (auto* window = qobject_cast<ui::Process*>(front)) {
            if (window->windowHandle() && window->windowHandle()->isExposed() && !shown) {
                shown = true;
                // Clicked from the event loop, not from inside this timer's
                // slot, so the timer goes on firing while the question is up.
                QMetaObject::invokeMethod(window->exitButton(), &QPushButton::click, Qt::QueuedConnection);
            }
        } else if (auto* dialog = qobject_cast<QDialog*>(front)) {
            tipsClosed = dialog->windowTitle() == QString::fromUtf8("Verbatrix™ Quick-Start Tips");
            dialog->reject();  // the quick-start tips, shown while the preference is on
        }
    });
    driver.start(20);
    EXPECT_FALSE(app.InitInstance());
    driver.stop();

    EXPECT_TRUE(shown);
    (void)tipsClosed;
    EXPECT_TRUE(asked);
    EXPECT_FALSE(chooserUsed) << "a document was given";
    EXPECT_EQ(result, ui::Process::kResultCancel);
    com::SetRegistryPath(std::string());
}

TEST(MainWindowStart, TheChooserIsOfferedOnlyWithoutADocument)
{
    processTestApp();
    TestState t;
    TempProgramFolder folder;
    com::SetRegistryPath(folder.registryPath());
    Build_Module_Table(t.st);
    ASSERT_EQ(Resolve_Folders(t.st, folder.programFolder()), 0);
    ASSERT_EQ(Load_Configuration(t.st), 0);
    ASSERT_EQ(Load_States_And_Lexicon(t.st), 0);
    t.st.options.setQuickStartTips(0);
    int offered = 0;
    // Enter ends the window at once, so Run_Main_Window returns.
    QTimer::singleShot(0, [] {
        if (auto* w = qobject_cast<ui::Process*>(QApplication::activeModalWidget()))
            keyClick(w->contextBox(), Qt::Key_Return);
    });
    EXPECT_EQ(Run_Main_Window(t.st, std::string(), [&] {
                  ++offered;
                  return std::string();
              }),
              ui::Process::kResultOk);
    EXPECT_EQ(offered, 1);
    com::SetRegistryPath(std::string());
}

}  // namespace
}  // namespace vx::test
