// The help topic window and the help function: its menu, the on-top choice
// (also while it runs modally), Copy All, printing, the quick-start tips, and
// topics opened by context number, a missing one giving a message instead of
// an empty window.
#include "support/test_support.h"

#include "controls/help_dialog.h"
#include "ui/controls_qt.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <gtest/gtest.h>

namespace vx {
namespace {

// WithQtApp is a base class, so it is built before the help member. The QApplication therefore
// exists before the dialog is constructed.
class HelpWindowTest : public ::testing::Test, private test::WithQtApp {
protected:
    CHelpDialog help;
};

TEST_F(HelpWindowTest, MenuHoldsTheFourItemsInOrder)
{
    QStringList top;
    for (QAction* a : help.Menu()->actions())
        top << a->text();
    // Each & marks the mnemonic letter of its item.
    EXPECT_EQ(top, (QStringList{"&Copy All", "Keep Help on top", "Print Topic...", "E&xit"}));
    QStringList onTop;
    for (QAction* a : help.KeepOnTopMenu()->actions())
        onTop << a->text();
    EXPECT_EQ(onTop, (QStringList{"On Top", "Not On Top"}));
    // A new help window starts with Not On Top checked and printing enabled.
    EXPECT_TRUE(help.NotOnTopAction()->isChecked());
    EXPECT_TRUE(help.PrintAction()->isEnabled());
}

TEST_F(HelpWindowTest, OnTopChoiceChecksItsItemAndKeepsTheWindowOpen)
{
    help.show();
    struct Step {
        QAction* item;
        bool onTop;
    };
    // The sequence on, off, on checks that the choice can be switched both ways and chosen again.
    for (const Step& s : {Step{help.OnTopAction(), true}, Step{help.NotOnTopAction(), false},
                          Step{help.OnTopAction(), true}}) {
        s.item->trigger();
        EXPECT_EQ(help.IsOnTop(), s.onTop);
        EXPECT_EQ(help.OnTopAction()->isChecked(), s.onTop);
        EXPECT_EQ(help.NotOnTopAction()->isChecked(), !s.onTop);
        // In Qt, changing window flags hides a widget. This checks that the window is visible
        // again after each switch.
        EXPECT_TRUE(help.isVisible());
    }
}

TEST_F(HelpWindowTest, QuickStartTipsRunModallyThroughOnTopUntilExit)
{
    ASSERT_TRUE(help.LoadRtfFile(std::string(VX_TEST_SOURCE_DIR) + "/tests/fixtures/rtf/subset_sample.rtf"));
    help.setWindowTitle(QString::fromUtf8("Verbatrix™ Quick-Start Tips"));
    EXPECT_TRUE(help.Text()->toPlainText().startsWith("Verbatrix Quick-Start"));

    bool stillOpenAfterOnTop = false;
    // A zero-delay timer fires only once exec() has started its event loop. The on-top switches
    // therefore happen while the dialog is modal, and Exit ends exec() with Accepted.
    QTimer::singleShot(0, &help, [&] {
        help.OnTopAction()->trigger();
        help.NotOnTopAction()->trigger();
        stillOpenAfterOnTop = help.isVisible();
        help.ExitAction()->trigger();
    });
    EXPECT_EQ(help.exec(), QDialog::Accepted);
    EXPECT_TRUE(stillOpenAfterOnTop);

    // A failed load must also clear the topic loaded before it.
    EXPECT_FALSE(help.LoadRtfFile("/nonexistent/VX Help - First Time Info.rtf"));
    EXPECT_TRUE(help.Text()->toPlainText().isEmpty());
}

TEST_F(HelpWindowTest, TextsAfterTabsLineUpInOneColumn)
{
    // Labels of different widths, each followed by a tab, as the quick-start tips have them.
    help.SetRtf("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\\f0\\fs20 "
                "{\\b Seek}\\tab finds.\\par{\\b Change Word}\\tab puts it in place.\\par"
                "{\\b Options}\\tab adds.\\par}");
    help.resize(560, 480);
    help.show();
    QApplication::processEvents();
    QTextDocument& doc = *help.Text()->document();
    std::vector<qreal> columns;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        // indexOf returns -1 when a block has no tab, which makes after 0, so such blocks are
        // skipped. For "Seek\tfinds." the tab is at 4, and after is 5, the first character
        // following it.
        const int after = static_cast<int>(block.text().indexOf(QLatin1Char('\t'))) + 1;
        if (after == 0)
            continue;
        const QTextLine line = block.layout()->lineForTextPosition(after);
        ASSERT_TRUE(line.isValid());
        // cursorToX at the position just past the tab gives the x where the text after the tab
        // begins, whatever the width of the bold label before it.
        columns.push_back(line.cursorToX(after));
    }
    // Exactly the three tab-bearing paragraphs must be measured.
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns[0], columns[1]) << "Change Word's text starts where Seek's does";
    EXPECT_EQ(columns[2], columns[1]);
}

TEST_F(HelpWindowTest, CopyAllAndPrintTakeTheWholeTopic)
{
    help.SetRtf("{\\rtf1\\ansi\\b Seek\\b0  finds the next word.\\par Scan runs to the end.\\par}");
    // The clipboard is cleared first, so text left over from earlier cannot make the check pass.
    QApplication::clipboard()->clear();
    help.CopyAllAction()->trigger();
    // The bold markup disappears and paragraphs are joined by \n. Of the two spaces after \b0, the
    // first only ends the control word.
    EXPECT_EQ(QApplication::clipboard()->text(), "Seek finds the next word.\nScan runs to the end.");

    QString printed;
    QWidget* owner = nullptr;
    // The handler replaces real printing and captures the document text and the widget passed as
    // owner.
    help.SetPrintHandler([&](QTextDocument& doc, QWidget* o) {
        printed = doc.toPlainText();
        owner = o;
    });
    help.PrintAction()->trigger();
    EXPECT_EQ(printed, "Seek finds the next word.\nScan runs to the end.");
    EXPECT_EQ(owner, &help);
}

class HelpTopicTest : public ::testing::Test, private test::WithQtApp {
protected:
    HelpTopicTest()
    {
        t.st.folders.programFolder = folder.programFolder();
        // Topics live in a help folder under the program folder. 180.html has a title, 230.html is
        // empty, and no 999.html exists.
        t.st.folders.helpFolder = folder.programFolder() + "/help";
        test::writeFile(t.st.folders.helpFolder + "/index.html",
                        "<html><head><title>Verbatrix Help</title></head><body><h1>Contents</h1>"
                        "<p><a href=\"180.html\">Modify Main Lexicon</a></p></body></html>");
        test::writeFile(t.st.folders.helpFolder + "/180.html",
                        "<html><head><title>Modify Main Lexicon</title></head><body>"
                        "<p>Add, delete and change user words.</p></body></html>");
        test::writeFile(t.st.folders.helpFolder + "/230.html", "");
        // The owner is shown so that help windows opened for it have a visible parent.
        owner.show();
    }

    // Help windows are counted among the owner's children, which is where Show_Help_Topic is
    // expected to put them.
    int helpWindows() const { return static_cast<int>(owner.findChildren<CHelpDialog*>().size()); }

    // false leaves the program folder empty instead of running the installer. Only the help files
    // written above exist.
    test::TempProgramFolder folder{false};
    test::TestState t;
    QWidget owner;
};

TEST_F(HelpTopicTest, ContextNumbersNameTheirTopicFiles)
{
    const std::pair<int, std::string> cases[] = {
        {0, "/index.html"}, {120, "/120.html"}, {180, "/180.html"}, {340, "/340.html"}};
    for (const auto& [context, file] : cases)
        EXPECT_EQ(Help_Topic_Path(t.st, context), t.st.folders.helpFolder + file);
}

TEST_F(HelpTopicTest, OpensTheTopicAndReusesTheWindow)
{
    CHelpDialog* first = Show_Help_Topic(t.st, &owner, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isModal());
    EXPECT_EQ(first->windowTitle(), "Verbatrix Help");
    EXPECT_TRUE(first->Text()->toPlainText().contains("Contents"));

    CHelpDialog* second = Show_Help_Topic(t.st, &owner, 180);
    // A second topic reuses the same window and adds the topic title after the help title.
    EXPECT_EQ(second, first) << "one help window per window";
    EXPECT_EQ(second->windowTitle(), "Verbatrix Help - Modify Main Lexicon");
    EXPECT_TRUE(second->Text()->toPlainText().contains("Add, delete and change user words."));
    EXPECT_EQ(helpWindows(), 1);
    // Opening a topic that exists shows no message box.
    EXPECT_TRUE(t.boxes.shown.empty());
}

TEST_F(HelpTopicTest, MissingOrEmptyTopicShowsAMessageNotAnEmptyWindow)
{
    for (int context : {999, 230}) {
        // shown keeps every box ever requested, so it is cleared for each context before counting.
        t.boxes.shown.clear();
        EXPECT_EQ(Show_Help_Topic(t.st, &owner, context), nullptr) << context;
        EXPECT_EQ(helpWindows(), 0) << context;
        ASSERT_EQ(t.boxes.shown.size(), 1u) << context;
        const BoxRequest& box = t.boxes.shown.front();
        EXPECT_EQ(box.caption, "Problem");
        EXPECT_EQ(box.icon, BoxIcon::Stop);
        EXPECT_EQ(box.buttons, BoxButtons::Ok);
        EXPECT_NE(box.text.find("The help topic for this window cannot be found."), std::string::npos);
        // The message must include the full path that Help_Topic_Path gives for the context.
        EXPECT_NE(box.text.find(Help_Topic_Path(t.st, context)), std::string::npos) << "names the missing file";
    }
}

TEST_F(HelpTopicTest, AMissingTopicLeavesTheOpenHelpWindowAsItWas)
{
    CHelpDialog* open = Show_Help_Topic(t.st, &owner, 180);
    ASSERT_NE(open, nullptr);
    // The failing request shows one box but must not close the open window or replace its topic.
    EXPECT_EQ(Show_Help_Topic(t.st, &owner, 999), nullptr);
    EXPECT_EQ(t.boxes.shown.size(), 1u);
    ASSERT_EQ(helpWindows(), 1);
    EXPECT_TRUE(open->isVisible());
    EXPECT_TRUE(open->Text()->toPlainText().contains("Add, delete and change user words."));
}

}  // namespace
}  // namespace vx
