// The small window controls: the rich text panel, the coloured status line,
// the tool tips and the progress bar with its completion text.
#include "support/test_support.h"

#include "controls/progress_ctrl.h"
#include "controls/rich_edit_panel.h"
#include "controls/tool_tip_ctrl.h"
#include "controls/x_color_static.h"
#include "ui/controls_qt.h"

#include <QHelpEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextCursor>
#include <QToolTip>

#include <gtest/gtest.h>

#include <memory>

namespace vx {
namespace {

class ControlsTest : public ::testing::Test, private test::WithQtApp {};

// The path comes from the VX_TEST_SOURCE_DIR macro, so the test reads the checked-in RTF sample
// from the source tree.
std::string sampleRtf() { return std::string(VX_TEST_SOURCE_DIR) + "/tests/fixtures/rtf/subset_sample.rtf"; }

TEST_F(ControlsTest, PanelShowsAnRtfFileAndIsEmptyWhenItCannotBeRead)
{
    CRichEditPanel panel;
    // The panel is read-only before any file is loaded.
    EXPECT_TRUE(panel.isReadOnly());
    ASSERT_TRUE(panel.LoadRtfFile(sampleRtf()));
    EXPECT_TRUE(panel.toPlainText().startsWith("Verbatrix Quick-Start"));
    // The literal is split into a backslash and "fs" so the check looks for the control word \fs;
    // its absence shows the RTF was interpreted rather than shown as raw markup.
    EXPECT_FALSE(panel.toPlainText().contains("\\"
                                              "fs"));

    test::TempProgramFolder folder(false);
    // The file is only written further down, so this first load has nothing to read.
    const std::string missing = folder.root() + "/Process_Panel_Declare.rtf";
    EXPECT_FALSE(panel.LoadRtfFile(missing));
    // The sample text loaded before is gone, so a failed load clears the panel rather than keeping
    // the old contents.
    EXPECT_TRUE(panel.toPlainText().isEmpty()) << "an unreadable file gives an empty panel";
    // A directory path is refused the same way.
    EXPECT_FALSE(panel.LoadRtfFile(folder.root())) << "a folder is not a text";

    // A one-paragraph RTF; the exact comparison below shows that \par leaves no trailing line
    // break in the plain text.
    test::writeFile(missing, "{\\rtf1\\ansi Verbatrix checks words that are easily confused.\\par}");
    ASSERT_TRUE(panel.LoadRtfFile(missing));
    EXPECT_EQ(panel.toPlainText(), "Verbatrix checks words that are easily confused.");
}

TEST_F(ControlsTest, PanelSelectsTheFoundWordInItsContext)
{
    CRichEditPanel context;
    // The sentence is 31 characters long, so offsets 26 to 30 hold "late.".
    context.setPlainText("I think their going to be late.");
    struct Case {
        int start, length;
        bool ok;
        QString selected;
    };
    // Each case is start, length, expected result and expected selection; 26 + 6 ends one past the
    // text and -1 starts before it, so both fail, and their empty selection shows a failed call
    // leaves nothing selected instead of keeping the previous one.
    const Case cases[] = {
        {8, 5, true, "their"}, {0, 1, true, "I"}, {26, 5, true, "late."}, {26, 6, false, ""}, {-1, 2, false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(context.SelectText(c.start, c.length), c.ok) << c.start << "+" << c.length;
        EXPECT_EQ(context.textCursor().selectedText(), c.selected);
    }
    // A passive panel takes no focus and allows no mouse or keyboard interaction.
    context.SetPassive(true);
    EXPECT_EQ(context.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(context.textInteractionFlags(), Qt::NoTextInteraction);
}

TEST_F(ControlsTest, StatusLineDrawsItsColoursAndText)
{
    CXColorStatic status;
    // 300 by 18 pixels, so (1, 1) and (298, 16) below lie just inside opposite corners.
    status.resize(300, 18);
    status.setAccessibleName("Status line");
    const QColor yellow(255, 255, 0), lightGrey(240, 240, 240);
    struct Case {
        QColor background;
        QString text;
    };
    const Case cases[] = {{yellow, "Searching"},
                          {lightGrey, "Select Seek or Scan button to start processing your document."}};
    for (const Case& c : cases) {
        status.SetBackgroundColor(c.background);
        status.SetWindowText(c.text);
        EXPECT_EQ(status.GetWindowText(), c.text);
        EXPECT_EQ(status.GetBackgroundColor(), c.background);
        const QImage image = status.grab().toImage();
        // Both corners carry the background, so the colour fills the whole widget and not only the
        // area behind the text.
        EXPECT_EQ(image.pixelColor(1, 1), c.background);
        EXPECT_EQ(image.pixelColor(298, 16), c.background);
        // More than ten dark pixels means the text was painted over the background.
        EXPECT_GT(test::countPixels(image, image.rect(), test::isDark), 10) << "the text is drawn";
    }
    EXPECT_EQ(status.alignment(), Qt::AlignCenter);
    status.SetTextColor(Qt::red);
    EXPECT_GT(test::countPixels(status.grab().toImage(), status.rect(), test::isReddish), 10);
    // An invalid QColor drops the custom background, and the palette's window colour shows
    // instead.
    status.SetBackgroundColor(QColor());
    EXPECT_EQ(status.grab().toImage().pixelColor(1, 1), status.palette().color(QPalette::Window));
}

class ToolTipTest : public ControlsTest {
protected:
    ToolTipTest()
    {
        // Two buttons 40 pixels apart in a shown window, so each has its own centre to send a
        // tooltip event to.
        window.resize(300, 200);
        seek = new QPushButton("Seek", &window);
        help = new QPushButton("Help", &window);
        help->move(0, 40);
        window.show();
    }

    // Asks the widget for its tip as the mouse resting on it would.
    bool tipShownFor(QWidget* w)
    {
        // A hidden tip fades out on a timer; remove any at once so that only
        // this request can make one visible.
        for (QWidget* tip : QApplication::allWidgets())
            if (tip->inherits("QTipLabel"))
                delete tip;
        const QPoint at = w->rect().center();
        // The event carries the centre in widget and global coordinates, as a hover over it would.
        QHelpEvent e(QEvent::ToolTip, at, w->mapToGlobal(at));
        QApplication::sendEvent(w, &e);
        // QToolTip::isVisible reports the one tip of the whole application, which is why stale tip
        // labels are deleted first.
        return QToolTip::isVisible();
    }

    QWidget window;
    QPushButton* seek;
    QPushButton* help;
};

TEST_F(ToolTipTest, ShowsEachWidgetsTextWhileActive)
{
    CToolTipCtrl tips(true);
    tips.AddTool(seek, "Click to Seek the next word.");
    tips.AddTool(help, "Displays the Words in a selected group\nand allows Deletion of words from group.");

    ASSERT_TRUE(tipShownFor(seek));
    EXPECT_TRUE(QToolTip::text().contains("Click to Seek the next word."));
    ASSERT_TRUE(tipShownFor(help));
    const QString shown = QToolTip::text();
    // The newline in the registered text arrives as an HTML line break in the shown tip.
    EXPECT_TRUE(shown.contains("Displays the Words in a selected group<br"))
        << "a line break stays a line break: " << shown.toStdString();
    // Registering a tool also gives the widget its accessible description.
    EXPECT_EQ(seek->accessibleDescription(), "Click to Seek the next word.");

    tips.UpdateTipText(seek, "Click to Seek.");
    EXPECT_EQ(tips.TipText(seek), "Click to Seek.");

    // While inactive the control shows no tip for its registered widgets.
    tips.Activate(false);
    EXPECT_FALSE(tipShownFor(seek));
    seek->setToolTip("a tip of the button's own");
    // A tooltip set directly on the widget stays hidden too, so deactivation suppresses tips the
    // control did not register.
    EXPECT_FALSE(tipShownFor(seek)) << "inactive tips stay hidden, whatever the widget holds";
    tips.Activate(true);
    EXPECT_TRUE(tipShownFor(seek));

    // After removal the control holds no text for the widget.
    tips.RemoveTool(seek);
    EXPECT_TRUE(tips.TipText(seek).isEmpty());
}

TEST_F(ToolTipTest, ATipKeepsItsOwnLinesAndWrapsNone)
{
    // Estimates the visible tip's line count as its size-hint height divided by the font's line
    // spacing; 0 means no tip label was visible.
    auto shownLines = [this](QWidget* w) {
        EXPECT_TRUE(tipShownFor(w));
        for (QWidget* tip : QApplication::topLevelWidgets())
            if (tip->inherits("QTipLabel") && tip->isVisible())
                return tip->sizeHint().height() / tip->fontMetrics().lineSpacing();
        return 0;
    };
    CToolTipCtrl tips(true);
    tips.AddTool(seek, "Click to Seek the next word.");
    tips.AddTool(help, "Displays the Words in a selected group\nand allows Deletion of words from group.");
    EXPECT_EQ(shownLines(seek), 1);
    EXPECT_EQ(shownLines(help), 2);
    // TipHtml escapes &, < and > and wraps the text in a paragraph with white-space:pre, which
    // keeps the given line breaks and adds none.
    EXPECT_EQ(CToolTipCtrl::TipHtml("a <b> & c"), "<p style='white-space:pre'>a &lt;b&gt; &amp; c</p>");
}

TEST_F(ToolTipTest, TextRequestedWhenTheTipIsDue)
{
    bool userWordSelected = false;
    int asked = 0;
    CToolTipCtrl tips(true);
    // The text comes from a callback; the counter records how often it is asked.
    tips.AddTool(help, [&] {
        ++asked;
        return userWordSelected ? QStringLiteral("Click to Delete Highlighted user word.") : QString();
    });
    // A callback that returns an empty QString gives no tip.
    EXPECT_FALSE(tipShownFor(help)) << "an empty text shows no tip";
    userWordSelected = true;
    ASSERT_TRUE(tipShownFor(help));
    EXPECT_TRUE(QToolTip::text().contains("Click to Delete Highlighted user word."));
    // Two requests, two calls: the text is fetched each time a tip is due, not stored when the
    // tool is added.
    EXPECT_EQ(asked, 2);
}

TEST_F(ToolTipTest, StaysUpFourTimesTheDefaultAndSurvivesItsWidgets)
{
    // Short text keeps the 10000 ms default, and the control multiplies it by four.
    EXPECT_EQ(CToolTipCtrl::DefaultDisplayTime("short"), 10000);
    EXPECT_EQ(CToolTipCtrl::DisplayTime("short"), 40000);
    const QString longText(150, 'x');
    // 150 characters give 10000 + 40 × 50 = 12000 ms by default, and four times that is 48000 ms.
    EXPECT_EQ(CToolTipCtrl::DisplayTime(longText), 4 * (10000 + 40 * 50));

    CToolTipCtrl tips(true);
    auto* gone = new QPushButton("Gone", &window);
    tips.AddTool(gone, "tip");
    // The registered widget is destroyed while the control lives, and the show request and AddTool
    // that follow must still work.
    delete gone;
    EXPECT_TRUE(tipShownFor(seek) == false) << "no tool for seek here";
    tips.AddTool(seek, "still works");
    EXPECT_TRUE(tipShownFor(seek));
}

class ProgressTest : public ControlsTest {
protected:
    // A fresh progress control for each test.
    CProgressCtrl progress;
};

TEST_F(ProgressTest, RunsFromZeroToFullThenShowsTheCompletionText)
{
    int completed = 0;
    QObject::connect(&progress, &CProgressCtrl::completed, &progress, [&] { ++completed; });
    // A fixed step of 9 in place of the random one, so every position can be predicted.
    progress.SetStepSource([] { return 9; });
    // Start resets the position to 0, so this 40 is discarded.
    progress.SetPos(40);
    progress.Start("Lexicon has been copied....");
    EXPECT_EQ(progress.Bar()->minimum(), 0);
    EXPECT_EQ(progress.Bar()->maximum(), 100);
    EXPECT_EQ(progress.GetPos(), 0);
    EXPECT_TRUE(progress.IsRunning());
    EXPECT_FALSE(progress.IsCompletionShown());

    // Eleven ticks of 9 reach 99.
    for (int tick = 1; tick <= 11; ++tick) {
        progress.Tick();
        EXPECT_EQ(progress.GetPos(), 9 * tick);
    }
    // 99 + 9 would be 108; the bar clamps at 100 and does not finish on the tick that fills it.
    progress.Tick();
    EXPECT_EQ(progress.GetPos(), 100) << "the bar stops at 100";
    EXPECT_FALSE(progress.IsCompletionShown());
    progress.Tick();  // the first tick that finds it full
    EXPECT_EQ(progress.GetPos(), 0);
    EXPECT_FALSE(progress.IsRunning());
    EXPECT_TRUE(progress.IsCompletionShown());
    EXPECT_EQ(progress.CompletionText(), "Lexicon has been copied....");
    // The completed signal fired exactly once for the run.
    EXPECT_EQ(completed, 1);

    progress.Start("All words have been set.");
    EXPECT_FALSE(progress.IsCompletionShown()) << "a new run hides the old text";
}

TEST_F(ProgressTest, StepsAreZeroToNine)
{
    struct Case {
        int source, expected;
    };
    // A source of 15 is clamped to 9 and -3 to 0; each case restarts at 0, so one tick shows the
    // step itself.
    for (const Case& c : {Case{0, 0}, Case{5, 5}, Case{15, 9}, Case{-3, 0}}) {
        progress.SetStepSource([&] { return c.source; });
        progress.Start("done");
        progress.Tick();
        EXPECT_EQ(progress.GetPos(), c.expected) << c.source;
    }

    // The clock-seeded default finishes with steps of 0 to 9.
    CProgressCtrl fresh;
    fresh.Start("done");
    int previous = 0, ticks = 0;
    // Steps of 0 are possible, so the loop is bounded by a tick count instead of relying on the
    // run ending.
    while (fresh.IsRunning() && ticks < 100000) {
        fresh.Tick();
        ++ticks;
        if (fresh.IsRunning()) {
            // Steps are checked only while running, because the finishing tick drops the position
            // back to 0.
            EXPECT_GE(fresh.GetPos() - previous, 0);
            EXPECT_LE(fresh.GetPos() - previous, 9);
            previous = fresh.GetPos();
        }
    }
    EXPECT_FALSE(fresh.IsRunning());
    // Eleven steps of at most 9 reach only 99, so at least 12 ticks are needed.
    EXPECT_GE(ticks, 12);
    EXPECT_EQ(fresh.CompletionText(), "done");
}

TEST_F(ProgressTest, ManualPositionAndStep)
{
    // SetPos clamps to the range 0 to 100.
    progress.SetPos(150);
    EXPECT_EQ(progress.GetPos(), 100);
    progress.SetPos(10);
    // StepIt advances by one, from 10 to 11.
    progress.StepIt();
    EXPECT_EQ(progress.GetPos(), 11);
    // The animation's tick interval is 20 ms.
    EXPECT_EQ(CProgressCtrl::kTickMs, 20);
}

}  // namespace
}  // namespace vx
