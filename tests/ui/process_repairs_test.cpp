// The main window where a user met faults: the alternatives after Options,
// a click below the last alternative, help from a modal dialog, messages
// that name the document file, and what a screen reader is told.
#include "process_fixture.h"

#include "common/user_words.h"
#include "controls/help_dialog.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QTimer>

#include <algorithm>
#include <filesystem>

namespace vx::test {
namespace {

// Tests of the main window driven through the fixture: each SetUp writes a small lexicon and loads
// the state, each test opens a window over a .docx or .txt in the temporary folder, clicks its
// buttons and list, and checks the message boxes, the alternatives list, the component and the
// document on disk. Seek, clicks on list cells and column reads are gathered in helpers so that
// tests name words rather than coordinates. Modal dialogs are answered through the fixture's
// queue, and the Options sheet is replaced per test by a function that edits the state directly.
// The derived test reuses the helpers with a single four-word group.
class ProcessRepairsTest : public ProcessFixture {
protected:
    // writeLexicon must come before loadState, since loadState only transfers and prepares the
    // lexicon when writeLexicon has set its flag.
    void SetUp() override
    {
        writeLexicon({{"their", "there", "they're"}, {"affect", "effect"}});
        loadState();
    }

    // Column 1 holds the words and column 2 the usages; the usages read back with a leading space,
    // as in " usage of their".
    std::vector<std::string> listColumn(int column) const
    {
        std::vector<std::string> out;
        for (int row = 0; row < listRows(); ++row)
            out.push_back(window->alternativesList()->GetItemText(row, column).toStdString());
        return out;
    }

    // A .txt document in the temporary folder.
    std::string writeText(const std::string& name, const std::string& text)
    {
        const std::string path = folder.root() + "/" + name;
        writeFile(path, text);
        return path;
    }

    // ASSERT_EQ here ends only this helper, not the calling test, so a wrong word lets the caller
    // go on and fail later.
    void seekTo(const std::string& word)
    {
        window->seekButton()->click();
        ASSERT_EQ(foundWord(), word);
    }

    // Clicks go to the viewport because item rectangles are in viewport coordinates.
    void clickInList(const QPoint& at) { sendClick(window->alternativesList()->viewport(), at); }
    QPoint cellCentre(int row, int column) const
    {
        CXListCtrl* list = window->alternativesList();
        // Lays the rows out now, so visualRect gives the real place of rows that were only just
        // filled.
        list->doItemsLayout();
        return list->visualRect(list->model()->index(row, column)).center();
    }
};

TEST_F(ProcessRepairsTest, AfterOptionsTheAlternativesShowTheStatesAndUsagesOfTheirOwnWords)
{
    // Set before the window opens, so the first list it builds already shows there as Always
    // Ignore.
    setState("there", kAlwaysIgnore);
    openWindow(writeDocx("group.docx", {"They left their coats in the hall today."}));
    seekTo("their");
    ASSERT_TRUE(window->alternativesList()->DrawsRedX(1));

    // A word added before the group moves every index; a usage is changed.
    window->optionsSheet = [this](ProgramState& state, QWidget*) {
        ASSERT_EQ(Add_User_Word(state, "aardvark", "an animal"), 0);
        // Gives they're a new usage at its index after the insertion; Rewrite_Lexicon stores it so
        // the refreshed list shows " they are".
        state.lexicon.entry = {indexOf("they're"), "they're", "they are"};
        ASSERT_EQ(Rewrite_Lexicon(state), 0);
    };
    window->optionsButton()->click();
    EXPECT_EQ(listColumn(1), (std::vector<std::string>{"their", "there", "they're"}));
    EXPECT_EQ(listColumn(2), (std::vector<std::string>{" usage of their", " usage of there", " they are"}));
    CXListCtrl* list = window->alternativesList();
    EXPECT_FALSE(list->DrawsRedX(0));
    EXPECT_TRUE(list->DrawsRedX(1)) << "the red X stays with there";
    EXPECT_FALSE(list->DrawsRedX(2));
    // Row 1 (there) is checked as Always Ignore; row 2 (they're) is left at its default.
    EXPECT_EQ(list->GetCheckbox(1, 0), kChecked);
    EXPECT_EQ(list->GetCheckbox(2, 0), kUnchecked);
    EXPECT_FALSE(list->GetItemBackColor(0, 0).isValid()) << "no user-word green on their";

    // Deleted again, and a member deleted from the lexicon leaves the group.
    window->optionsSheet = [this](ProgramState& state, QWidget*) {
        // Each indexOf runs when its line does, so the second one already sees they're at its
        // place after aardvark is gone.
        ASSERT_EQ(Delete_User_Word(state, indexOf("aardvark")), 0);
        ASSERT_EQ(Delete_User_Word(state, indexOf("they're")), 0);
    };
    window->optionsButton()->click();
    EXPECT_EQ(listColumn(1), (std::vector<std::string>{"their", "there"}));
    EXPECT_TRUE(list->DrawsRedX(1));
    EXPECT_FALSE(list->DrawsRedX(0));
}

TEST_F(ProcessRepairsTest, AClickBelowTheLastAlternativeChoosesNothing)
{
    const std::string doc = writeDocx("below.docx", {"They left their coats in the hall today."});
    openWindow(doc);
    seekTo("their");
    CXListCtrl* list = window->alternativesList();
    // Row 1 of the "their" group is "there".
    clickInList(cellCentre(1, 1));
    ASSERT_TRUE(st.checking.candidateChosen);
    ASSERT_EQ(st.checking.candidate, "there");

    // Same column, three pixels above the viewport's bottom edge, which the next line checks lies
    // below every row.
    const QPoint below(cellCentre(2, 1).x(), list->viewport()->height() - 3);
    ASSERT_FALSE(list->indexAt(below).isValid()) << "the list has room below its rows";
    clickInList(below);
    EXPECT_EQ(list->GetSelectedRow(), -1);
    EXPECT_EQ(lastBox(), "Select a replacement word.");
    EXPECT_FALSE(st.checking.candidateChosen);

    // With the choice cleared, Change must refuse and leave the document as it was.
    window->changeButton()->click();
    EXPECT_EQ(lastBox(), "You must select a substitute word before clicking on the Change button.");
    EXPECT_NE(docxText(doc).find("left their coats"), std::string::npos) << "the document is unchanged";
}

TEST_F(ProcessRepairsTest, ChangeWordSelectsTheReplacementWhereTheComponentPlacesIt)
{
    // The replacement text also stands earlier in the sentence: the selection
    // follows the component's position, not the first match.
    const std::string doc = writeDocx("twice.docx", {"We felt the effect as rain will affect the crops."});
    openWindow(doc);
    seekTo("effect");
    seekTo("affect");
    clickInList(cellCentre(1, 1));
    ASSERT_EQ(st.checking.candidate, "effect");
    window->changeButton()->click();
    ASSERT_NE(docxText(doc).find("rain will effect the crops"), std::string::npos) << docxText(doc);
    const QTextCursor selection = window->contextBox()->textCursor();
    const QString context = window->contextBox()->toPlainText();
    // The selection includes the space after the word.
    EXPECT_EQ(selection.selectedText().toStdString(), "effect ");
    // The second "effect", in "effect the crops", not the first one in "the effect as".
    EXPECT_EQ(selection.selectionStart(), context.indexOf(QStringLiteral("effect the crops")));
}

TEST_F(ProcessRepairsTest, HelpFromAModalDialogBelongsToThatDialog)
{
    // Each case opens a window of its own below.
    window.reset();
    struct Case {
        const char* dialog;
        std::function<void(ui::Process&)> open;
        const char* helpTitle;
    };
    const Case cases[] = {
        {"New Text", [](ui::Process& w) { w.OnButtonSpecialWord(); }, "Verbatrix Help"},
        {"Verbatrix Scan Mode Caution", [](ui::Process& w) { w.OnButtonScan(); }, "Verbatrix Help"},
        {"Preferences", [](ui::Process& w) { w.OnPreferences(); }, "Verbatrix Help - Preferences"},
    };
    for (const Case& c : cases) {
        openWindow();
        window->showHelp = nullptr;  // the real help topic window
        // loadState turned the caution off; without it Scan would open no dialog in the second
        // case.
        st.options.setScanCaution(1);
        bool checked = false;
        answerDialog([&](QDialog& d) {
            // The answer runs while the dialog is modal; showing it lets the F1 key event reach
            // it.
            d.show();
            keyClick(&d, Qt::Key_F1);
            // Direct children only: the help window must be parented to the dialog itself.
            const QList<CHelpDialog*> helps = d.findChildren<CHelpDialog*>(QString(), Qt::FindDirectChildrenOnly);
            EXPECT_EQ(helps.size(), 1) << c.dialog;
            if (helps.size() == 1) {
                EXPECT_TRUE(helps.front()->isVisible());
                EXPECT_FALSE(helps.front()->isModal());
                EXPECT_EQ(helps.front()->windowTitle().toStdString(), c.helpTitle);
                EXPECT_NE(helps.front()->windowTitle(), d.windowTitle());
            }
            EXPECT_TRUE(window->findChildren<CHelpDialog*>(QString(), Qt::FindDirectChildrenOnly).isEmpty())
                << "nothing opens beneath the dialog";
            checked = true;
            return static_cast<int>(QDialog::Rejected);
        });
        c.open(*window);
        // The last recorded title shows which dialog the case actually opened.
        ASSERT_EQ(dialogTitles.back(), c.dialog);
        EXPECT_TRUE(checked) << c.dialog;
    }
}

TEST_F(ProcessRepairsTest, MessagesNameTheDocumentFileAndWhatHappenedToIt)
{
    const std::string text = "They left their coats in the hall. Affect it.\n";
    const std::string moved = folder.root() + "/elsewhere.txt";

    // Moved away before Seek.
    std::string doc = writeText("letter.txt", text);
    openWindow(doc);
    // The file is moved after the window has opened it, so Seek meets a path that is gone.
    std::filesystem::rename(doc, moved);
    window->seekButton()->click();
    EXPECT_EQ(lastBox(), "letter.txt was moved, renamed or deleted.");

    // Moved away before Change Word.
    doc = writeText("letter.txt", text);
    openWindow(doc);
    seekTo("their");
    clickInList(cellCentre(1, 1));
    // Clears the file moved away in the first case, so this case's move starts from the same
    // state.
    std::filesystem::remove(moved);
    std::filesystem::rename(doc, moved);
    window->changeButton()->click();
    EXPECT_EQ(lastBox(), "letter.txt was moved, renamed or deleted.");

    // Changed by another program so that the word no longer reads the same.
    doc = writeText("letter.txt", text);
    openWindow(doc);
    seekTo("their");
    clickInList(cellCentre(1, 1));
    // "their" becomes "your", so the word at the place Seek found no longer reads the same.
    const std::string edited = "They left your coats in the hall. Affect it.\n";
    writeFile(doc, edited);
    window->changeButton()->click();
    EXPECT_EQ(lastBox(), "letter.txt was changed by another program; the word was not replaced. Seek again to go on.");
    // The other program's text is left as it is.
    EXPECT_EQ(readFile(doc), edited);

    // Not readable as a document any more.
    const std::string bad = folder.root() + "/report.docx";
    writeFile(bad, docxBytes({"They left their coats in the hall today."}));
    openWindow(bad);
    // Overwritten with bytes that are no zip archive after the window has opened it.
    writeFile(bad, "not a zip file");
    window->seekButton()->click();
    EXPECT_EQ(lastBox(), "report.docx cannot be read as a .txt, .md, .docx or .odt document.");

    // No box shown in any of the cases names a word processor.
    for (const std::string& box : boxTexts())
        EXPECT_EQ(box.find("Microsoft Word"), std::string::npos) << box;
}

TEST_F(ProcessRepairsTest, AMissingDocumentNamedAtTheStartIsSaidNotToExist)
{
    const std::string missing = folder.root() + "/gone.docx";
    // The path is handed to openWindow as the document named at the start.
    openWindow(missing);
    EXPECT_EQ(lastBox(), "This document does not exist:\n" + missing);
    EXPECT_EQ(t.boxes.shown.back().caption, "Problem");
    // The component was given nothing to open.
    EXPECT_EQ(componentDocumentPath(), "");
}

TEST_F(ProcessRepairsTest, TheStatusLineMessageIsWhatAScreenReaderReads)
{
    openWindow(writeDocx("status.docx", {"They left their coats in the hall today."}));
    // The name read is the one the accessibility layer reports for the status line.
    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(window->statusLine());
    ASSERT_NE(status, nullptr);
    // Before any Seek, the status line holds message 2.
    EXPECT_EQ(status->text(QAccessible::Name).toStdString(), ui::Process::kStatusMessages[2]);

    std::vector<std::string> readDuringSeek;
    // Called while the window pumps events during Seek, so it records what a reader would hear
    // mid-search.
    window->pumpObserver = [&] { readDuringSeek.push_back(status->text(QAccessible::Name).toStdString()); };
    window->seekButton()->click();
    ASSERT_FALSE(readDuringSeek.empty());
    EXPECT_EQ(readDuringSeek.front(), ui::Process::kStatusMessages[0]);
    // Once Seek finishes, message 1 replaces the one shown during the search.
    EXPECT_EQ(status->text(QAccessible::Name).toStdString(), ui::Process::kStatusMessages[1]);
}

// One group of four words, so each ignore state can sit on its own row.
class AlternativeBoxesTest : public ProcessRepairsTest {
protected:
    void SetUp() override
    {
        writeLexicon({{"their", "there", "they're", "theirs"}});
        loadState();
    }
};

TEST_F(AlternativeBoxesTest, EachBoxSaysItsIgnoreStateInWords)
{
    setState("there", kAlwaysIgnore);
    setState("they're", kIgnoreExpedited);
    // The user bit combined with Always Ignore, reported with both parts.
    setState("theirs", static_cast<std::uint8_t>(kUserBit | kAlwaysIgnore));
    openWindow(writeDocx("states.docx", {"They left their coats in the hall today."}));
    seekTo("their");
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(window->alternativesList());
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->tableInterface(), nullptr);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"their", "Never Ignore"},
        {"there", "Always Ignore"},
        {"they're", "Ignore on Expedited Search"},
        {"theirs", "Always Ignore, user word"},
    };
    ASSERT_EQ(listRows(), static_cast<int>(expected.size()));
    for (int row = 0; row < listRows(); ++row) {
        // Column 0 is the checkbox column whose accessible text is checked.
        QAccessibleInterface* box = list->tableInterface()->cellAt(row, 0);
        ASSERT_NE(box, nullptr);
        const std::string word = window->alternativesList()->GetItemText(row, 1).toStdString();
        // Expected states are looked up by the row's word, so the test does not rely on row order.
        const std::string& state = std::find_if(expected.begin(), expected.end(), [&](const auto& e) {
                                       return e.first == word;
                                   })->second;
        EXPECT_EQ(box->text(QAccessible::Name).toStdString(), state) << word;
        // Name and Description carry the same words.
        EXPECT_EQ(box->text(QAccessible::Description).toStdString(), state) << word;
    }
}

}  // namespace
}  // namespace vx::test
