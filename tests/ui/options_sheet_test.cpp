// The options sheet: its tabs and single Done button, pages made on first
// selection, the leave-then-activate order, the Run Verbatrix tab, the
// closing save of the coverage file, and access by name and keyboard.
#include "options/find_word.h"
#include "options/modification/change_usage.h"
#include "options/modification/word_editor.h"
#include "options/options_sheet.h"
#include "ui/options_fixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QTabBar>
#include <QTimer>

#include <gtest/gtest.h>

namespace vx {
namespace {

using test::Bytes;

// A page that writes down what the sheet asks of it.
class RecordingPage : public OptionsPage {
public:
    // The tab number becomes the page caption and the log tag, so the log can tell the pages
    // apart.
    RecordingPage(ProgramState& st, COptions& sheet, int tab, std::vector<std::string>& log)
        : OptionsPage(st, sheet, QString::number(tab)), tab_(tab), log_(log)
    {
    }
    void OnInitDialog() override { log_.push_back("init " + std::to_string(tab_)); }
    void OnSetActive() override { log_.push_back("set " + std::to_string(tab_)); }
    void OnKillActive() override { log_.push_back("kill " + std::to_string(tab_)); }

private:
    int tab_;
    // Refers to the test's own log, which must outlive every page the factories make.
    std::vector<std::string>& log_;
};

class OptionsSheetTest : public ::testing::Test, protected test::OptionsFixture {
protected:
    // Runs the sheet as the main window's Options button does; `act` is
    // called on the open, modal sheet.
    int runModal(const std::function<void(COptions&)>& act)
    {
        // Run_Options_Sheet blocks in the sheet's modal loop, so the action is queued to run once
        // that loop processes events. A failing ASSERT inside the lambda only returns from the
        // lambda; it does not end the test.
        QTimer::singleShot(0, [act] {
            auto* open = dynamic_cast<COptions*>(QApplication::activeModalWidget());
            ASSERT_NE(open, nullptr);
            act(*open);
        });
        // Returns the result code the sheet closed with after act has run.
        return Run_Options_Sheet(st, nullptr);
    }
    // Reads the nine state bytes stored in the file at path, one per lexicon word.
    Bytes stored(const std::string& path) { return states(path, 9); }
};

TEST_F(OptionsSheetTest, FiveTabsInOrderWithASingleDoneButton)
{
    COptions& s = openSheet();
    EXPECT_EQ(s.windowTitle(), "Verbatrix Options [American Standard 2.0]");
    std::vector<QString> tabs;
    for (int i = 0; i < s.tabBar()->count(); ++i)
        tabs.push_back(s.tabBar()->tabText(i));
    EXPECT_EQ(tabs, (std::vector<QString>{"Modify Main Lexicon", "Define Word Groups", "Configure for Search",
                                          "View Search Results", "Run Verbatrix"}));
    EXPECT_EQ(s.currentTab(), kTabModifyLexicon);
    EXPECT_EQ(s.okButton()->text(), "Done");
    EXPECT_FALSE(s.cancelButton()->isVisible());
    // Only the first page exists when the sheet opens; the others are built on first selection.
    EXPECT_NE(s.page(kTabModifyLexicon), nullptr);
    for (int tab = kTabWordGroups; tab < kOptionsTabCount; ++tab)
        EXPECT_EQ(s.page(tab), nullptr) << "tab " << tab << " is made when first selected";

    s.selectTab(kTabConfigureSearch);
    ASSERT_NE(s.page(kTabConfigureSearch), nullptr);
    EXPECT_EQ(s.page(kTabConfigureSearch)->caption(), "Configure for Search");
    s.selectTab(kTabSearchResults);
    EXPECT_EQ(s.page(kTabSearchResults)->caption(), "View Search Results");
    // Done stays the only closing button whatever page is shown.
    EXPECT_EQ(s.okButton()->text(), "Done");
}

TEST_F(OptionsSheetTest, F1OpensTheHelpTopicOfThePageShown)
{
    COptions& s = openSheet();
    // Each key goes to the page's focused child, or to the page when nothing has focus. The fourth
    // page is expected to share the first page's help context.
    for (int tab : {kTabModifyLexicon, kTabWordGroups, kTabConfigureSearch, kTabSearchResults}) {
        s.selectTab(tab);
        QWidget* focus = s.page(tab)->focusWidget();
        test::pressKey(focus ? focus : s.page(tab), Qt::Key_F1);
    }
    EXPECT_EQ(helpContexts, (std::vector<int>{180, 230, 290, 180}));
}

TEST_F(OptionsSheetTest, ChangingTabsLeavesThePageThenActivatesTheNext)
{
    std::vector<std::string> log;
    PageFactories factories;
    // Every tab before the run tab logs its calls. The run tab keeps its real factory, so
    // selecting it still closes the sheet.
    for (int tab = 0; tab < kTabRunVerbatrix; ++tab)
        factories[static_cast<size_t>(tab)] = [tab, &log](ProgramState& s, COptions& sheet) {
            return new RecordingPage(s, sheet, tab, log);
        };
    factories[kTabRunVerbatrix] = Make_Run_Verbatrix_Page;
    COptions sheet(st, nullptr, factories);
    sheet.show();
    sheet.selectTab(kTabConfigureSearch);
    sheet.selectTab(kTabModifyLexicon);
    sheet.selectTab(kTabConfigureSearch);
    sheet.OnDone();
    // Tab 2 is made and initialised only on its first selection. Returning to tab 0 sends set
    // without init. Each change kills the old page before setting the new one, and OnDone kills
    // whichever page is shown.
    EXPECT_EQ(log, (std::vector<std::string>{"init 0", "set 0", "kill 0", "init 2", "set 2", "kill 2", "set 0",
                                             "kill 0", "set 2", "kill 2"}));
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(sheet.result(), QDialog::Accepted);

    log.clear();
    COptions run(st, nullptr, factories);
    run.show();
    run.selectTab(kTabRunVerbatrix);
    // Selecting the run tab kills the active page and accepts the sheet; the run page itself
    // writes nothing to the log.
    EXPECT_EQ(log, (std::vector<std::string>{"init 0", "set 0", "kill 0"}));
    EXPECT_FALSE(run.isVisible());
    EXPECT_EQ(run.result(), QDialog::Accepted);
}

TEST_F(OptionsSheetTest, RunVerbatrixClosesTheSheetAndSavesTheActiveCoverageFile)
{
    const Bytes current = {1, 9, 0, 0, 1, 0, 9, 0, 1};
    test::writeFile(currentPath(), test::stateImage(current));
    // Afterwards the current file and coverage file 1 are both expected to hold the written
    // states. Coverage file 2 keeps its nine zeros, and no message box appears.
    EXPECT_EQ(runModal([](COptions& sheet) { sheet.selectTab(kTabRunVerbatrix); }), QDialog::Accepted);
    // Closing resets the list owner to the Modify Main Lexicon page.
    EXPECT_EQ(st.lists.ownerPage, kOwnerModifyLexicon);
    EXPECT_EQ(stored(coveragePath(1)), current);
    EXPECT_EQ(stored(coveragePath(2)), Bytes(9, 0));
    EXPECT_EQ(stored(currentPath()), current);
    EXPECT_TRUE(t.boxes.shown.empty());
}

TEST_F(OptionsSheetTest, ClosingAfterDefineWordGroupsSavesNoCoverageFile)
{
    test::writeFile(currentPath(), test::stateImage({1, 9, 0, 0, 1, 0, 9, 0, 1}));
    EXPECT_EQ(runModal([](COptions& sheet) {
                  sheet.selectTab(kTabWordGroups);
                  sheet.reject();  // Escape or the close box
              }),
              QDialog::Rejected);
    // Closing by reject leaves the owner set to the word groups page, and coverage file 1 keeps
    // its zeros.
    EXPECT_EQ(st.lists.ownerPage, kOwnerWordGroups);
    EXPECT_EQ(stored(coveragePath(1)), Bytes(9, 0));
}

TEST_F(OptionsSheetTest, DoneRunsTheLeaveStepWithItsWarning)
{
    // With all nine words checked, the leave step that Done runs finds every word ignored and
    // shows the checked-words warning.
    const Bytes allChecked(9, 1);
    writeAllStates(allChecked);
    // start() must return 0 so the states are loaded before the sheet runs.
    ASSERT_EQ(start(), 0);
    EXPECT_EQ(runModal([](COptions& sheet) { sheet.okButton()->click(); }), QDialog::Accepted);
    EXPECT_EQ(t.boxes.texts(), (std::vector<std::string>{"All words have been checked. No words will be processed "
                                                         "in your document with Expedited Search option."}));
}

// Every control a user can reach has a name for assistive technology.
void expectNamed(QWidget& window)
{
    for (QWidget* w : window.findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                             qobject_cast<QAbstractItemView*>(w) || qobject_cast<QTabBar*>(w);
        // Controls an item view owns directly, such as its header views, are skipped; the view
        // itself must carry the name.
        if (control && !qobject_cast<QAbstractItemView*>(w->parentWidget())) {
            EXPECT_FALSE(w->accessibleName().isEmpty())
                << window.windowTitle().toStdString() << ": " << w->metaObject()->className();
        }
    }
}

TEST_F(OptionsSheetTest, EveryControlIsNamedAndFindWordWorksFromTheKeyboard)
{
    COptions& s = openSheet();
    s.selectTab(kTabWordGroups);
    // Define Word Groups is selected first so that its page, built on demand, is among the
    // children checked.
    expectNamed(s);
    Word_Editor editor(st);
    expectNamed(editor);
    CChange_Usage change(st);
    expectNamed(change);

    // Tab to Find Word, Space presses it; Enter in the field searches.
    s.selectTab(kTabModifyLexicon);
    auto& page = *s.page(kTabModifyLexicon);
    auto& list = *page.findChild<CXListCtrl*>();
    // Queued handler for the Find Word dialog. It checks the dialog's names, types "bear" and
    // presses Enter, which should search and close it. "bear" is word 3 of the nine, hence the
    // expected row 3.
    dialogs.then([](QDialog& d) {
        auto& find = dynamic_cast<CFindWord&>(d);
        expectNamed(find);
        find.show();
        test::typeInto(find.wordField(), "bear");
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(find.wordField(), &enter);
    });
    list.setFocus();
    QWidget* next = list.nextInFocusChain();
    // The next control that Tab reaches.
    while (next && !((next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(&s) && !list.isAncestorOf(next)))
        next = next->nextInFocusChain();
    ASSERT_NE(qobject_cast<QAbstractButton*>(next), nullptr);
    EXPECT_EQ(qobject_cast<QAbstractButton*>(next)->text(), "Find Word");
    // Space goes as a press and then a release, since a button clicks on release.
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent space(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(next, &space);
    }
    EXPECT_EQ(dialogs.opened, std::vector<QString>{"Find Word"});
    EXPECT_EQ(list.GetSelectedRow(), 3);
}

}  // namespace
}  // namespace vx
