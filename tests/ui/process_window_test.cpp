// The main window without a document: its controls and texts, the button
// codes, the status line, the two choices, Preferences, the New Text and
// caution dialogs, and the ways of leaving it.
#include "process_fixture.h"

#include "platform/file_ops.h"
#include "process_document/button_states.h"
#include "process_document/scan_mode_caution.h"
#include "process_document/setup_process.h"
#include "process_document/new_text_dialog.h"

#include <QAccessible>
#include <QClipboard>
#include <QGroupBox>
#include <QMimeData>
#include <QScreen>
#include <QUrl>
#include <sys/stat.h>

namespace vx::test {
namespace {

using ui::Process;

// Each test starts with the two groups written and the state loaded from them.
class ProcessWindowTest : public ProcessFixture {
protected:
    // Runs before each test body, so openWindow sees these groups.
    void SetUp() override
    {
        writeLexicon({{"their", "there", "they're"}, {"affect", "effect"}});
        loadState();
    }
};

TEST(ButtonCodes, EachBitActsInItsOrder)
{
    // A QApplication must exist before any widget is made.
    processTestApp();
    // The tests expect, by bit: 1 shows, 2 hides, 4 shows and enables, 8 shows and disables; for
    // code 3 the button ends hidden, so hiding comes after showing; code 0 changes nothing.
    struct Case {
        bool hidden, enabled;
        int code;
        bool hiddenAfter, enabledAfter;
    } cases[] = {
        {true, true, 0, true, true},    {true, false, 1, false, false}, {false, true, 2, true, true},
        {true, false, 4, false, true},  {false, false, 5, false, true}, {true, true, 8, false, false},
        {false, true, 9, false, false}, {false, true, 3, true, true},
    };
    for (const Case& c : cases) {
        // The parent owns the button and deletes it at the end of each pass.
        QWidget parent;
        auto* button = new QPushButton(&parent);
        button->setHidden(c.hidden);
        button->setEnabled(c.enabled);
        ui::Apply_Button_Code(button, c.code);
        EXPECT_EQ(button->isHidden(), c.hiddenAfter) << "code " << c.code;
        EXPECT_EQ(button->isEnabled(), c.enabledAfter) << "code " << c.code;
    }
}

TEST_F(ProcessWindowTest, OpensWithItsCaptionControlsAndStartMessage)
{
    st.options.setToolTips(1);
    openWindow();
    // The caption holds the trademark sign, the version and the lexicon name.
    EXPECT_EQ(window->windowTitle().toStdString(), "Verbatrix™ 3.3 [American Standard 2.0]");
    using S = std::array<std::string, 8>;
    // The second to fourth controls are hidden before any search has started.
    EXPECT_EQ(buttonStates(), (S{"on", "hidden", "hidden", "hidden", "on", "on", "on", "on"}));
    EXPECT_FALSE(window->helpButton()->isHidden());
    EXPECT_TRUE(window->statusLine()->isVisible());
    EXPECT_EQ(window->statusLine()->text().toStdString(), "Select Seek or Scan button to start processing your document.");
    EXPECT_EQ(window->statusLine()->GetBackgroundColor(), QColor(240, 240, 240));
    EXPECT_FALSE(window->blinking());

    // The columns, the mode names and the search mode.
    CXListCtrl* list = window->alternativesList();
    ASSERT_EQ(list->GetColumnCount(), 3);
    EXPECT_EQ(list->GetColumnHeading(0).toStdString(), "Status");
    EXPECT_EQ(list->GetColumnHeading(1).toStdString(), "Alternative Words");
    EXPECT_EQ(list->GetColumnHeading(2).toStdString(), "Usages");
    // The widths come from the list width less 2: for w = 640 the columns are 70, 140 and 640 - 70
    // - 140 - 2 = 428.
    const int w = list->width() - 2;
    EXPECT_EQ(list->GetColumnWidth(0), w * 7 / 64);
    EXPECT_EQ(list->GetColumnWidth(1), w * 14 / 64);
    EXPECT_EQ(list->GetColumnWidth(2), w - w * 7 / 64 - w * 14 / 64 - 2);
    // Eight lexicon modes; the selected entry is the active mode less one.
    ASSERT_EQ(window->activeLexiconBox()->count(), 8);
    EXPECT_EQ(window->activeLexiconBox()->itemText(0).toStdString(), "Complete Standard");
    EXPECT_EQ(window->activeLexiconBox()->currentIndex(), st.activeMode - 1);
    EXPECT_EQ(st.searchMode, kExtended);
    EXPECT_TRUE(window->extendedRadio()->isChecked());
    EXPECT_TRUE(window->extendedRadio()->isHidden()) << "modes 1 and 2 hide the search-mode choice";

    // Tool tips, active by the preference.
    EXPECT_TRUE(window->toolTips().IsActive());
    EXPECT_EQ(window->toolTips().TipText(window->seekButton()).toStdString(), "Click to Seek the next word.");
    EXPECT_EQ(window->toolTips().TipText(window->exitButton()).toStdString(), "Click to Close Verbatrix.");

    // Every control has an accessible name (the status line's is its message).
    for (QWidget* child : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QAbstractButton*>(child) || qobject_cast<QLineEdit*>(child) ||
            qobject_cast<QTextEdit*>(child) || qobject_cast<QComboBox*>(child) ||
            qobject_cast<CXListCtrl*>(child) || qobject_cast<QGroupBox*>(child) || child == window->statusLine()) {
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(child);
            ASSERT_NE(read, nullptr) << child->metaObject()->className();
            EXPECT_FALSE(read->text(QAccessible::Name).isEmpty()) << child->metaObject()->className();
        }
    }
}

// With mode 3 active the search-mode radios are shown; with the tips option on, the Quick-Start
// Tips dialog comes before the window.
TEST_F(ProcessWindowTest, ACustomModeShowsTheSearchModeChoiceAndQuickStartTipsAreOffered)
{
    st.activeMode = 3;
    st.options.setQuickStartTips(1);
    QPoint tipsCentre;
    // Records where the tips dialog was placed and accepts it.
    answerDialog([&tipsCentre](QDialog& tips) {
        tipsCentre = tips.geometry().center();
        return static_cast<int>(QDialog::Accepted);
    });
    openWindow();
    // The tips come first, in the middle of the screen where the main window will appear.
    const QPoint screenCentre = window->screen()->availableGeometry().center();
    // Allows 2 pixels of rounding between the two centres.
    EXPECT_LE((tipsCentre - screenCentre).manhattanLength(), 2);
    EXPECT_FALSE(window->extendedRadio()->isHidden());
    EXPECT_FALSE(window->expeditedRadio()->isHidden());
    EXPECT_EQ(dialogTitles, std::vector<std::string>{"Verbatrix™ Quick-Start Tips"});
    // Each radio click sets the search mode in the state.
    window->expeditedRadio()->click();
    EXPECT_EQ(st.searchMode, kExpedited);
    EXPECT_FALSE(window->extendedRadio()->isChecked());
    window->extendedRadio()->click();
    EXPECT_EQ(st.searchMode, kExtended);
}

// While blinking the line reads "Searching" on yellow, and each OnTimer toggles its visibility; a
// steady line reads the resume message on grey.
TEST_F(ProcessWindowTest, TheStatusLineBlinksYellowAndStandsSteadyGrey)
{
    openWindow();
    // Blinking starts with the line hidden.
    window->Set_Status_Line(false, false, true, true, 0, false);
    EXPECT_FALSE(window->statusLine()->isVisible());
    EXPECT_TRUE(window->blinking());
    EXPECT_EQ(window->statusLine()->text().toStdString(), "Searching");
    EXPECT_EQ(window->statusLine()->GetBackgroundColor(), QColor(255, 255, 0));
    window->OnTimer();
    EXPECT_TRUE(window->statusLine()->isVisible());
    window->OnTimer();
    EXPECT_FALSE(window->statusLine()->isVisible());

    // Blinking stops but the line stays hidden until shown by the last argument.
    window->Set_Status_Line(false, false, false, false, 1, false);
    EXPECT_FALSE(window->blinking());
    EXPECT_FALSE(window->statusLine()->isVisible());

    window->Set_Status_Line(false, false, false, false, 1, true);
    EXPECT_TRUE(window->statusLine()->isVisible());
    EXPECT_EQ(window->statusLine()->text().toStdString(),
              "Select Seek or Scan button to resume, or the Exit button to exit Verbatrix");
    EXPECT_EQ(window->statusLine()->GetBackgroundColor(), QColor(240, 240, 240));
}

// Exit asks before ending; Cancel keeps the window open and writes nothing, Ok ends it with Cancel
// and writes the program options.
TEST_F(ProcessWindowTest, ExitAsksAndWritesTheProgramOptions)
{
    openWindow();
    const std::string optionsPath = folder.config(kProgramOptionsFile);
    const std::string before = readFile(optionsPath);
    // Flips an option in memory, so any write shows as a change in the file.
    st.options.setScanCaution(st.options.scanCaution() ? 0 : 1);

    t.boxes.answer(BoxAnswer::Cancel);
    window->exitButton()->click();
    ASSERT_EQ(t.boxes.shown.size(), 1u);
    const BoxRequest& question = t.boxes.shown[0];
    EXPECT_EQ(question.text, "Are you sure you want to exit?");
    EXPECT_EQ(question.caption, "Question");
    EXPECT_EQ(question.icon, BoxIcon::Question);
    EXPECT_EQ(question.buttons, BoxButtons::OkCancel);
    EXPECT_EQ(question.defaultButton, 1);
    EXPECT_FALSE(window->ended());
    EXPECT_EQ(readFile(optionsPath), before);

    t.boxes.answer(BoxAnswer::Ok);
    // Escape acts as Exit and asks the same question, answered Ok here.
    keyClick(window.get(), Qt::Key_Escape);
    EXPECT_TRUE(window->ended());
    EXPECT_EQ(window->result(), Process::kResultCancel);
    // Only the two exit questions were shown.
    EXPECT_EQ(t.boxes.shown.size(), 2u) << "no document was read, so no component is created";
    EXPECT_NE(readFile(optionsPath), before);
}

// Return in a field that is not a button ends the window with Ok, asks nothing and leaves the
// options file as it was.
TEST_F(ProcessWindowTest, EnterOutsideAButtonEndsWithOkWithoutAQuestion)
{
    openWindow();
    const std::string optionsPath = folder.config(kProgramOptionsFile);
    const std::string before = readFile(optionsPath);
    st.options.setToolTips(st.options.toolTips() ? 0 : 1);
    window->contextBox()->setFocus();
    keyClick(window->contextBox(), Qt::Key_Return);
    EXPECT_TRUE(window->ended());
    EXPECT_EQ(window->result(), Process::kResultOk);
    EXPECT_TRUE(t.boxes.shown.empty());
    EXPECT_EQ(readFile(optionsPath), before);
}

// No puts the combo back on the active mode; Yes makes mode 3 active, stores it in the parameters
// too, resets the search mode to Extended and shows the radios.
TEST_F(ProcessWindowTest, TheActiveLexiconQuestionDecidesTheMode)
{
    openWindow();
    t.boxes.answer(BoxAnswer::No);
    window->activeLexiconBox()->setCurrentIndex(2);
    // Setting the index alone does not ask; the question follows the activated signal.
    emit window->activeLexiconBox()->activated(2);
    ASSERT_EQ(t.boxes.shown.size(), 1u);
    EXPECT_EQ(t.boxes.shown[0].text, "Are you sure that you want to \nmake this the active lexicon?");
    EXPECT_EQ(t.boxes.shown[0].caption, "Question");
    EXPECT_EQ(t.boxes.shown[0].buttons, BoxButtons::YesNo);
    EXPECT_EQ(t.boxes.shown[0].defaultButton, 1);
    EXPECT_EQ(window->activeLexiconBox()->currentIndex(), 0);
    EXPECT_EQ(st.activeMode, 1);

    // Set to Expedited so that the reset to Extended on Yes can be seen.
    st.searchMode = kExpedited;
    t.boxes.answer(BoxAnswer::Yes);
    window->activeLexiconBox()->setCurrentIndex(2);
    emit window->activeLexiconBox()->activated(2);
    EXPECT_EQ(st.activeMode, 3);
    EXPECT_EQ(st.parameters.activeMode(), 3);
    EXPECT_EQ(st.searchMode, kExtended);
    EXPECT_TRUE(window->extendedRadio()->isChecked());
    EXPECT_FALSE(window->extendedRadio()->isHidden());
}

// Without mode 4's coverage file, Yes to the question ends in a Problem box and mode 1 stays
// active.
TEST_F(ProcessWindowTest, AModeWithoutItsCoverageFileStaysInactive)
{
    openWindow();
    files::removeFile(folder.config("Coverage_4_Checkmark_Status.dat"));
    t.boxes.answer(BoxAnswer::Yes);
    window->activeLexiconBox()->setCurrentIndex(3);
    emit window->activeLexiconBox()->activated(3);
    EXPECT_EQ(st.activeMode, 1);
    EXPECT_EQ(window->activeLexiconBox()->currentIndex(), 0);
    ASSERT_EQ(t.boxes.shown.size(), 2u);
    EXPECT_EQ(t.boxes.shown[1].caption, "Problem");
}

// Each click in Preferences is written to the options file at once; Escape still keeps the search
// mode that the active mode forces, while Done also applies tool tips to the window.
TEST_F(ProcessWindowTest, PreferencesWriteAtEachClickAndTheChoiceShowsTheModeInForce)
{
    // Mode 2 is the Abridged Standard, which searches Expedited.
    st.activeMode = 2;
    st.options.setToolTips(1);
    openWindow();
    const std::string optionsPath = folder.config(kProgramOptionsFile);
    answerDialog([&](QDialog& d) {
        auto& prefs = dynamic_cast<ui::CSetupProcess&>(d);
        EXPECT_EQ(d.windowTitle().toStdString(), "Preferences");
        EXPECT_TRUE(prefs.box("automaticSeekOff")->isChecked());
        EXPECT_TRUE(prefs.box("toolTipsOn")->isChecked());
        prefs.box("toolTipsOff")->click();
        EXPECT_FALSE(prefs.box("toolTipsOn")->isChecked());
        // Clicking the ticked box again leaves it ticked.
        prefs.box("toolTipsOff")->click();  // a second click leaves it ticked
        EXPECT_TRUE(prefs.box("toolTipsOff")->isChecked());
        ProgramOptions onDisk;
        const std::string bytes = readFile(optionsPath);
        // The first 188 bytes of the file are read back as ProgramOptions, to show the click was
        // already written.
        std::copy(bytes.begin(), bytes.begin() + 188, onDisk.bytes.begin());
        EXPECT_EQ(onDisk.toolTips(), 0) << "written at the click";
        prefs.box("automaticSeekOn")->click();
        // The dialog's Help opens context 120.
        prefs.findChild<QPushButton*>("help")->click();
        // Returned as if Escape closed the dialog.
        return static_cast<int>(QDialog::Rejected);  // Escape
    });
    window->preferencesButton()->click();
    EXPECT_TRUE(st.automaticSeek);
    EXPECT_EQ(helpContexts, std::vector<int>{120});
    EXPECT_EQ(st.searchMode, kExpedited) << "Abridged Standard searches Expedited";
    EXPECT_TRUE(window->expeditedRadio()->isChecked());
    EXPECT_FALSE(window->extendedRadio()->isChecked());
    EXPECT_TRUE(window->toolTips().IsActive()) << "Escape leaves the window's tips as they were";

    // Done applies the tool tips choice made earlier, so the window's tips go off.
    answerDialog([](QDialog& d) {
        d.findChild<QPushButton*>("done")->click();
        return d.result();
    });
    window->preferencesButton()->click();
    EXPECT_FALSE(window->toolTips().IsActive());
}

// The Help button and F1 each open context 0.
TEST_F(ProcessWindowTest, HelpAndF1OpenTheDefaultTopic)
{
    openWindow();
    window->helpButton()->click();
    keyClick(window.get(), Qt::Key_F1);
    EXPECT_EQ(helpContexts, (std::vector<int>{0, 0}));
}

// The options sheet is swapped for a counter; after it runs the caption is rebuilt without the
// trademark sign and the mode list is refilled with eight entries.
TEST_F(ProcessWindowTest, OptionsRunsTheSheetAndRenamesTheWindow)
{
    int sheets = 0;
    openWindow();
    window->optionsSheet = [&](ProgramState&, QWidget*) { ++sheets; };
    window->optionsButton()->click();
    EXPECT_EQ(sheets, 1);
    EXPECT_EQ(window->windowTitle().toStdString(), "Verbatrix 3.3 [American Standard 2.0]");
    EXPECT_EQ(window->activeLexiconBox()->count(), 8);
}

// Typed and pasted text keeps every code page 1252 character, drops control characters and
// characters outside 1252, and stops at 30 characters.
TEST(NewTextDialog, KeepsEveryCharacterOfCodePage1252ButControlCharacters)
{
    processTestApp();
    struct Case {
        const char* typed;
        const char* pasted;
        const char* kept;
    } cases[] = {
        {"7 AB", "", "7 AB"},
        {"it's", "", "it's"},
        {"they're-ok café", "", "they're-ok café"},
        {"then,", "", "then,"},
        {"", "a,b", "a,b"},
        {"", "it’s “naïve” €5", "it’s “naïve” €5"},
        {"", "a\tb\nc", "abc"},
        {"", "Łódź", "ód"},
        {"", "abcdefghijklmnopqrstuvwxyz0123456789", "abcdefghijklmnopqrstuvwxyz0123"},
    };
    for (const Case& c : cases) {
        ui::CSpecify_Special_Word dialog(QStringLiteral("The"));
        EXPECT_EQ(dialog.windowTitle().toStdString(), "New Text");
        EXPECT_EQ(dialog.findChild<QLineEdit*>("currentWord")->text().toStdString(), "The");
        QLineEdit* box = dialog.newTextBox();
        keyClicks(box, QString::fromUtf8(c.typed));
        if (*c.pasted) {
            QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
            box->paste();
        }
        EXPECT_EQ(box->text().toStdString(), c.kept) << c.typed << c.pasted;
        // The cursor ends after the last kept character.
        EXPECT_EQ(box->cursorPosition(), box->text().size());
    }
}

// OK on an empty box gives a Problem box; an entry made when no found word is current is dropped
// with no box and no candidate.
TEST_F(ProcessWindowTest, NewTextWithAnEmptyBoxSaysSoAndSendsNothing)
{
    openWindow();
    answerDialog([](QDialog& d) {
        d.findChild<QPushButton*>("ok")->click();
        return d.result();
    });
    // Called directly, without a Seek, so no word is current.
    window->OnButtonSpecialWord();
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"No characters have been entered. Please try again"});
    EXPECT_EQ(t.boxes.shown[0].caption, "Problem");
    EXPECT_EQ(t.boxes.shown[0].icon, BoxIcon::Stop);
    EXPECT_FALSE(st.checking.candidateChosen);

    // An entry with no found word current is dropped without a component.
    answerDialog([](QDialog& d) {
        keyClicks(d.findChild<QLineEdit*>("newText"), QStringLiteral("then"));
        d.findChild<QPushButton*>("ok")->click();
        return d.result();
    });
    window->OnButtonSpecialWord();
    EXPECT_EQ(t.boxes.shown.size(), 1u);
    EXPECT_FALSE(st.checking.candidateChosen);
    EXPECT_FALSE(window->ended());
}

// Ticking "don't show again" turns the caution off at once and unticking does not turn it back on;
// Cancel then starts no scan.
TEST_F(ProcessWindowTest, ScanCautionCancelStartsNothingAndItsBoxTurnsTheCautionOff)
{
    st.options.setScanCaution(1);
    openWindow();
    answerDialog([](QDialog& d) {
        auto& caution = dynamic_cast<ui::CScanModeCaution&>(d);
        EXPECT_EQ(d.windowTitle().toStdString(), "Verbatrix Scan Mode Caution");
        EXPECT_EQ(d.findChild<QPushButton*>("ok")->text().toStdString(), "Continue");
        EXPECT_FALSE(caution.cautionText()->toPlainText().isEmpty());
        caution.dontShowAgain()->click();
        caution.dontShowAgain()->click();  // unticking does not turn it back on
        return static_cast<int>(QDialog::Rejected);
    });
    window->scanButton()->click();
    EXPECT_EQ(st.options.scanCaution(), 0);
    EXPECT_TRUE(t.boxes.shown.empty());
    EXPECT_FALSE(window->blinking());
    EXPECT_FALSE(window->scanButton()->isHidden());
    // Scan stays shown and Stop hidden, as before any search.
    EXPECT_TRUE(window->stopButton()->isHidden());
}

// For each byte pattern, Inoperable_Lexicon is checked in the given search mode; then a Seek with
// every word Always Ignore is refused with a Problem box.
TEST_F(ProcessWindowTest, AnInoperableLexiconIsRefusedBeforeTheComponent)
{
    openWindow();
    struct Case {
        std::vector<std::uint8_t> states;  // their, there, they're, affect, effect in index order
        int searchMode;
        bool inoperable;
    } cases[] = {
        {{9, 9, 9, 9, 9}, kExtended, true},   {{9, 9, 9, 9, 9}, kExpedited, true},
        {{1, 1, 1, 1, 1}, kExpedited, true},  {{1, 9, 1, 13, 5}, kExpedited, true},
        {{1, 1, 1, 1, 1}, kExtended, false},  {{1, 9, 0, 9, 9}, kExpedited, false},
        {{13, 9, 9, 9, 4}, kExtended, false},
    };
    for (const Case& c : cases) {
        for (size_t i = 0; i < c.states.size(); ++i)
            st.ignore.bytes[i] = c.states[i];
        // The counts are rebuilt from the bytes just written; Inoperable_Lexicon reads the counts.
        Count_Ignore_States(st);
        st.searchMode = c.searchMode;
        EXPECT_EQ(window->Inoperable_Lexicon(), c.inoperable);
    }
    for (size_t i = 0; i < 5; ++i)
        st.ignore.bytes[i] = kAlwaysIgnore;
    Count_Ignore_States(st);
    window->seekButton()->click();
    ASSERT_EQ(t.boxes.shown.size(), 1u);
    EXPECT_EQ(t.boxes.shown[0].caption, "Problem");
    EXPECT_NE(t.boxes.shown[0].text.find("is inoperable because all of its words are"), std::string::npos);
    EXPECT_FALSE(window->ended());
    // Nothing runs, so nothing blinks: the steady start message stands again.
    EXPECT_FALSE(window->blinking());
    EXPECT_TRUE(window->statusLine()->isVisible());
    // The steady start message stands again, not the resume message.
    EXPECT_EQ(window->statusLine()->text().toStdString(), Process::kStatusMessages[2]);

    // A blinking line left over when the active lexicon changes stops too.
    window->Set_Status_Line(false, false, false, true, 0, false);
    ASSERT_TRUE(window->blinking());
    t.boxes.answer(BoxAnswer::Yes);
    window->activeLexiconBox()->setCurrentIndex(2);
    emit window->activeLexiconBox()->activated(2);
    ASSERT_EQ(st.activeMode, 3);
    EXPECT_FALSE(window->blinking());
    EXPECT_TRUE(window->statusLine()->isVisible());
    EXPECT_EQ(window->statusLine()->text().toStdString(), Process::kStatusMessages[2]);
}

// A dropped .docx becomes the component's document; a drag of a .png is refused at drag enter.
TEST_F(ProcessWindowTest, ADroppedDocumentBecomesTheOpenDocument)
{
    openWindow();
    const std::string path = writeDocx("dropped.docx", {"Their house is over there."});
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    // The drop is taken only when the drag enter was accepted.
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &drop);
    EXPECT_EQ(componentDocumentPath(), path);

    QMimeData other;
    other.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/picture.png"))});
    QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &refused);
    EXPECT_FALSE(refused.isAccepted());
}

// A named pipe and a .docx that is not a zip are each refused with a message naming the path and
// its cause.
TEST_F(ProcessWindowTest, ARefusedDocumentIsShownWithItsCause)
{
    const std::string fifo = folder.root() + "/letter.txt";
    // A named pipe has a name on disk but is not a regular file.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string garbage = folder.root() + "/report.docx";
    writeFile(garbage, "not a zip at all");
    const std::pair<std::string, std::string> cases[] = {
        {fifo, fifo + " is not a regular file."},
        {garbage, garbage + " is not a zip archive."},
    };
    for (const auto& [path, cause] : cases) {
        openWindow(path);
        // The message lists the accepted kinds, then the path, then the cause.
        EXPECT_EQ(lastBox(), "This file cannot be read as a .txt, .md, .docx or .odt document:\n" + path + "\n" + cause);
    }
}

}  // namespace
}  // namespace vx::test
