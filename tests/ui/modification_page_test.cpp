// Modify Main Lexicon on a real sheet over a temporary program folder: Add
// Word (new, duplicate, full lexicon, failed write), Delete Word, Change
// Usage, Find Word and the Help request.
#include "options/modification/change_usage.h"
#include "options/modification/modification.h"
#include "options/modification/word_editor.h"
#include "options/find_word.h"
#include "options/lexicon_list.h"
#include "controls/tool_tip_ctrl.h"
#include "ui/options_fixture.h"

#include <QKeyEvent>
#include <QLabel>

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>

#include <QHeaderView>

namespace vx {
namespace {

using test::Bytes;
using test::columnTexts;
using test::typeInto;

// An Add Word dialog answered with the word and the usage.
test::ScriptedDialogs::Step typeNewWord(const QString& word, const QString& usage)
{
    // The step runs only when the next dialog opens, so the word and usage are captured by value.
    // The reference dynamic_cast throws std::bad_cast if that dialog is not a Word_Editor. The
    // word is typed key by key, but the usage is set directly.
    return [word, usage](QDialog& d) {
        auto& editor = dynamic_cast<Word_Editor&>(d);
        typeInto(editor.wordField(), word);
        editor.usageField()->setText(usage);
        editor.okButton()->click();
    };
}

// The sheet opens lazily on the first page() call. A test can change the program folder's files
// first, and the sheet then sees those files when it starts.
class ModificationTest : public ::testing::Test, protected test::OptionsFixture {
protected:
    using OptionsFixture::OptionsFixture;

    // Every test reaches the page through here, so the first call decides when the sheet is built.
    // The reference dynamic_cast throws if the Modify Lexicon tab holds another page type.
    CModification& page()
    {
        if (!sheet)
            openSheet();
        return dynamic_cast<CModification&>(*sheet->page(kTabModifyLexicon));
    }
    CXListCtrl& list() { return *page().list(); }

    // The answer is queued before the click because the click opens the editor modally and
    // ScriptedDialogs hands it the front step.
    void addWord(const QString& word, const QString& usage)
    {
        dialogs.then(typeNewWord(word, usage));
        page().addButton()->click();
    }
    // Selects a row by keyboard: the buttons stay as they were.
    void moveSelectionTo(int row)
    {
        // Setting the current index does not go through the page's click handling. The Delete and
        // Change buttons therefore keep pointing at whatever row was last clicked, which lets
        // tests aim them at a factory word.
        list().setCurrentIndex(list().model()->index(row, 1));
    }
    // The states file is read at the current word count, so after one add the expected byte vector
    // has ten entries.
    Bytes statesOf(const std::string& path) { return states(path, st.lexicon.wordCount()); }
};

TEST_F(ModificationTest, OpensWithEveryWordAndTheActiveModeName)
{
    // The nine words come from the fixture in alphabetical order. Opening this page sets the
    // checkbox lock, which openSheet had cleared.
    CModification& p = page();
    EXPECT_EQ(columnTexts(list(), kWordColumn),
              (std::vector<QString>{"accept", "affect", "bare", "bear", "effect", "except", "their", "there",
                                    "they're"}));
    EXPECT_EQ(list().GetItemText(6, kUsageColumn), "note of their");
    EXPECT_EQ(list().GetColumnHeading(0), "Status");
    EXPECT_EQ(p.modeName()->text(), "Complete Standard");
    EXPECT_EQ(list().GetSelectedRow(), 0);
    EXPECT_FALSE(p.deleteButton()->isVisible());
    EXPECT_FALSE(p.changeButton()->isVisible());
    EXPECT_TRUE(st.lists.checkBoxLock);
    EXPECT_EQ(st.lists.ownerPage, kOwnerModifyLexicon);
    EXPECT_EQ(sheet->okButton()->text(), "Done");
    EXPECT_FALSE(sheet->cancelButton()->isVisible());
}

TEST_F(ModificationTest, AddWordPutsAUserWordAtItsRowInEveryMode)
{
    // Row 6 is "their" before the add. After "brake" lands at row 4, row 6 holds "except", which
    // shows that the selection follows the number and not the word.
    moveSelectionTo(6);
    addWord("Brake", "to slow down");
    EXPECT_TRUE(t.boxes.shown.empty());
    EXPECT_EQ(columnTexts(list(), kWordColumn),
              (std::vector<QString>{"accept", "affect", "bare", "bear", "brake", "effect", "except", "their",
                                    "there", "they're"}));
    EXPECT_EQ(list().GetItemText(4, kUsageColumn), "to slow down");
    EXPECT_EQ(list().GetItemBackColor(4, kStatusColumn), kUserWordGreen);
    EXPECT_EQ(list().GetCheckbox(4, kStatusColumn), kUnchecked);
    // The selection is restored by row number: row 6 now holds the word before "their".
    EXPECT_EQ(list().GetSelectedRow(), 6);
    EXPECT_EQ(list().GetItemText(6, kWordColumn), "except");

    // "Brake" is stored in lower case and goes between "bear" and "effect" as a CRLF-ended line.
    EXPECT_NE(lexiconText().find("bear = note of bear\r\nbrake = to slow down\r\neffect"), std::string::npos);
    ASSERT_EQ(storedGroups().size(), 10u);
    // The new word's group holds only itself, at index 4. Each later group's members shift up by
    // one, so "they're" goes from {6, 7, 8} to {7, 8, 9}.
    EXPECT_EQ(storedGroups()[4], (test::StoredGroup{"brake", {4}}));
    EXPECT_EQ(storedGroups()[9], (test::StoredGroup{"they're", {7, 8, 9}}));
    // The value 4 is the new word's state at its row. The same bytes are expected in the current
    // states file and in every mode's coverage file.
    const Bytes expected = {0, 0, 0, 0, 4, 0, 0, 0, 0, 0};
    EXPECT_EQ(statesOf(currentPath()), expected);
    for (int mode = 1; mode <= kModeCount; ++mode)
        EXPECT_EQ(statesOf(coveragePath(mode)), expected) << "mode " << mode;
}

TEST_F(ModificationTest, AddWordScrollsTheListToTheNewWord)
{
    page();
    sheet->show();
    // The list gets a header plus three rows, so only rows 0 to 2 fit. Row 9 can only be visible
    // if the add scrolled to it.
    list().setFixedHeight(list().horizontalHeader()->height() + 3 * list().verticalHeader()->defaultSectionSize());
    list().scrollToTop();
    addWord("zebra", "a striped animal");
    ASSERT_EQ(list().GetItemText(9, kWordColumn), "zebra");
    // Forces the pending layout so that visualRect reflects the scroll position after the insert.
    list().doItemsLayout();
    EXPECT_TRUE(list().viewport()->rect().intersects(list().visualRect(list().model()->index(9, kWordColumn))))
        << "the new word is in view";
}

TEST_F(ModificationTest, AWordAddedInTheFirstRunIsStillThereAtTheNextStart)
{
    // A fresh installation: the lexicon is prepared from the factory lexicon
    // at start-up, and the flag that says so is not yet on disk.
    writeFactory({{"bare", "bear"}, {"their", "there"}});
    // With the prepared flag both off disk and off in memory, start() must build the lexicon from
    // the factory word pairs, as on a first run.
    setPrepared(0);
    st.lexiconPrepared = 0;  // a new process knows nothing yet
    ASSERT_EQ(start(), 0);
    ASSERT_EQ(words(), (std::vector<std::string>{"bare", "bear", "their", "there"}));
    ASSERT_EQ(st.lexiconPrepared, 1);

    addWord("brake", "to slow down");
    // Done, closing the sheet, and the checkmark transfer with flag 1 stand for quitting the
    // program. A second start that rebuilt the lexicon from the factory list would lose "brake",
    // and the expectations below check that it does not.
    sheet->OnDone();
    sheet.reset();
    Close_Options_Sheet(st);
    ASSERT_EQ(Transfer_Checkmark_Data(st, 1), 0);  // the save when the main window closes

    st.lexiconPrepared = 0;  // the next run
    ASSERT_EQ(start(), 0);
    EXPECT_EQ(words(), (std::vector<std::string>{"bare", "bear", "brake", "their", "there"}));
    EXPECT_NE(lexiconText().find("brake = to slow down"), std::string::npos);
}

TEST_F(ModificationTest, ADuplicateInAnotherCaseAsksAgain)
{
    // Yes must reopen the editor, so two "Add Word" titles are expected; No ends after one.
    struct Case {
        BoxAnswer answer;
        std::vector<QString> opened;
    } cases[] = {
        {BoxAnswer::Yes, {"Add Word", "Add Word"}},
        {BoxAnswer::No, {"Add Word"}},
    };
    for (const Case& c : cases) {
        // "Bear" as the lexicon holds it, "bear" as typed.
        test::writeFile(lexiconPath(), test::crlfLines(test::lexiconLines({"bare", "Bear"})));
        test::writeFile(groupPath(), test::recordBytes("bare", {0, 1}) + test::recordBytes("Bear", {0, 1}));
        const test::FileMap before = snapshot();
        sheet.reset();
        // Clearing dialogs also drops the second step when the No case never used it.
        dialogs = {};
        t.boxes.shown.clear();
        t.boxes.answer(c.answer);
        bool reopenedWithTyping = false;
        dialogs.then(typeNewWord("bear", "an animal"));
        // This step runs only if the editor opens a second time. It records through a reference
        // whether the earlier typing survived.
        dialogs.then([&](QDialog& d) {
            // The usage typed before is kept; the word waits, selected, for retyping.
            auto& editor = dynamic_cast<Word_Editor&>(d);
            reopenedWithTyping = editor.wordField()->text() == "bear" && editor.wordField()->hasSelectedText() &&
                                 editor.usageField()->text() == "an animal";
        });
        page().addButton()->click();

        ASSERT_EQ(t.boxes.shown.size(), 1u);
        EXPECT_EQ(t.boxes.shown[0].text,
                  "Your new word is already in the Lexicon.\nDuplicate words are not allowed.\nWould you like to "
                  "add different word?");
        EXPECT_EQ(t.boxes.shown[0].buttons, BoxButtons::YesNo);
        EXPECT_EQ(t.boxes.shown[0].icon, BoxIcon::Stop);
        EXPECT_EQ(dialogs.opened, c.opened);
        EXPECT_EQ(reopenedWithTyping, c.answer == BoxAnswer::Yes);
        EXPECT_EQ(list().GetItemCount(), 2);
        // Neither answer may touch any file in the folder.
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(ModificationTest, DeleteWordRemovesOnlyUserWordsAndSelectsTheNewLastRow)
{
    // Deleting "zebra" must restore these exact bytes, so they are captured before the add.
    const std::string lexiconBefore = lexiconText();
    const auto groupsBefore = storedGroups();
    addWord("zebra", "striped");
    ASSERT_EQ(list().GetItemText(9, kWordColumn), "zebra");
    // Only a mouse click raises Delete and Change and loads the clicked word into
    // st.lexicon.entry.
    test::clickCell(list(), 9, kWordColumn);
    EXPECT_TRUE(page().deleteButton()->isVisible());
    EXPECT_TRUE(page().changeButton()->isVisible());
    EXPECT_EQ(st.lexicon.entry.word, "zebra");

    // A keyboard move leaves the buttons up: a factory word is refused.
    moveSelectionTo(8);
    // The refusal must leave every file as it was with "zebra" present.
    const test::FileMap withZebra = snapshot();
    page().deleteButton()->click();
    EXPECT_EQ(t.boxes.texts(),
              (std::vector<std::string>{"Lexicon words cannot be deleted. Only User words may be deleted"}));
    EXPECT_EQ(snapshot(), withZebra);
    EXPECT_EQ(list().GetItemCount(), 10);

    // The buttons are still up from the click on row 9, so Delete now acts on the user word.
    moveSelectionTo(9);
    page().deleteButton()->click();
    // Still one box: deleting a user word shows no message.
    EXPECT_EQ(t.boxes.shown.size(), 1u);
    EXPECT_EQ(list().GetItemCount(), 9);
    // The selection moves to row 8, the last row after the delete.
    EXPECT_EQ(list().GetSelectedRow(), 8);
    EXPECT_FALSE(page().deleteButton()->isVisible());
    EXPECT_EQ(lexiconText(), lexiconBefore);
    EXPECT_EQ(storedGroups(), groupsBefore);
    // The nine remaining words all have state 0 in every mode again.
    for (int mode = 1; mode <= kModeCount; ++mode)
        EXPECT_EQ(statesOf(coveragePath(mode)), Bytes(9, 0)) << "mode " << mode;
}

TEST_F(ModificationTest, ChangeUsageRewritesTheLineAndRefusesALineBreak)
{
    addWord("brake", "to slow down");
    test::clickCell(list(), 4, kWordColumn);

    // A usage containing a line break is refused. The step returns with the dialog still open, so
    // ScriptedDialogs rejects it.
    dialogs.then([](QDialog& d) {
        auto& change = dynamic_cast<CChange_Usage&>(d);
        change.newUsageField()->setText("to slow\ndown");
        change.replaceButton()->click();  // refused; the dialog stays and is then cancelled
    });
    const test::FileMap before = snapshot();
    page().changeButton()->click();
    ASSERT_EQ(t.boxes.shown.size(), 1u);
    // rfind with position 0 returning 0 is a starts-with check on the message.
    EXPECT_EQ(t.boxes.shown[0].text.rfind("A usage must fit on one line.", 0), 0u);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(list().GetSelectedRow(), 4);
    EXPECT_TRUE(page().changeButton()->isVisible());

    // An empty usage is accepted and replaces the old one.
    dialogs.then([](QDialog& d) {
        auto& change = dynamic_cast<CChange_Usage&>(d);
        EXPECT_EQ(change.wordField()->text(), "brake");
        change.newUsageField()->clear();
        change.replaceButton()->click();
    });
    page().changeButton()->click();
    // The line keeps " = " with nothing after it, and the neighbouring lines are untouched.
    EXPECT_NE(lexiconText().find("bear = note of bear\r\nbrake = \r\neffect"), std::string::npos);
    EXPECT_EQ(list().GetItemText(4, kUsageColumn), "");
    // The in-memory lines keep their CRLF endings, matching the file.
    EXPECT_EQ(st.lexicon.lines[4], "brake = \r\n");
    EXPECT_EQ(list().GetSelectedRow(), 4);
}

TEST_F(ModificationTest, ChangeUsageOnAFactoryWordChangesNothing)
{
    addWord("brake", "to slow down");
    test::clickCell(list(), 4, kWordColumn);
    // The click on row 4 raises the buttons, and the keyboard move then leaves the selection on
    // the factory word "bear".
    moveSelectionTo(3);  // "bear", reached by keyboard
    const test::FileMap before = snapshot();
    page().changeButton()->click();
    // The one opened dialog is the Add Word editor from addWord above.
    EXPECT_TRUE(dialogs.opened.size() == 1u) << "no Change Usage dialog for a factory word";
    ASSERT_EQ(t.boxes.shown.size(), 1u);
    EXPECT_EQ(t.boxes.shown[0].text,
              "Only the usage of a user word can be changed. \nThe usage of a Lexicon word stays as it is.");
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(list().GetItemText(3, kUsageColumn), "note of bear");
}

TEST_F(ModificationTest, AFailedWriteSaysSoAndKeepsRowsWordsAndStatesAligned)
{
    // A folder where the new lexicon file would be staged: the write fails
    // before any file changes, whoever runs the test.
    std::filesystem::create_directory(lexiconPath() + ".vxnew");
    // The sheet is opened before the snapshot, so only the add's effects are compared.
    page();
    const test::FileMap before = snapshot();
    addWord("brake", "to slow down");
    ASSERT_EQ(t.boxes.shown.size(), 1u);
    EXPECT_EQ(t.boxes.shown[0].text.rfind("Your change could not be written to the Lexicon files (error -10", 0), 0u)
        << t.boxes.shown[0].text;
    EXPECT_EQ(snapshot(), before);
    // The in-memory rollback is checked too: list rows, word count, row 4 still "effect", and its
    // ignore byte still 0.
    EXPECT_EQ(list().GetItemCount(), 9);
    EXPECT_EQ(st.lexicon.wordCount(), 9);
    EXPECT_EQ(list().GetItemText(4, kWordColumn), "effect");
    EXPECT_EQ(st.ignore.bytes[4], 0);
}

TEST_F(ModificationTest, FindWordSelectsTheExactWordOrSaysItWasNotFound)
{
    page();
    QString statusOfSecond;
    // "the" is not a whole word of the lexicon, so the search fails and the Find dialog opens
    // again with a status line.
    dialogs.then([](QDialog& d) {
        auto& find = dynamic_cast<CFindWord&>(d);
        typeInto(find.wordField(), "the");  // only exact words are found
        find.searchButton()->click();
    });
    // The second dialog's status is saved through a reference and checked after the click returns.
    // "There" then finds "there" at row 7 regardless of case.
    dialogs.then([&](QDialog& d) {
        auto& find = dynamic_cast<CFindWord&>(d);
        statusOfSecond = find.statusLine()->text();
        EXPECT_EQ(find.prompt()->text(), "Enter another word to find");
        typeInto(find.wordField(), "There");
        find.searchButton()->click();
    });
    page().findButton()->click();
    EXPECT_EQ(statusOfSecond, "Your word [the] was not found....");
    EXPECT_EQ(dialogs.opened.size(), 2u);
    EXPECT_EQ(list().GetSelectedRow(), 7);
    EXPECT_EQ(st.sheet.findResult, kFindFound);

    // Done resets the find result without moving the selection.
    dialogs.then([](QDialog& d) { dynamic_cast<CFindWord&>(d).doneButton()->click(); });
    page().findButton()->click();
    EXPECT_EQ(st.sheet.findResult, kFindNotYet);
    EXPECT_EQ(list().GetSelectedRow(), 7) << "Done leaves the selection";
}

TEST_F(ModificationTest, DeleteAndChangeTipsFollowTheClickedWord)
{
    addWord("brake", "to slow down");
    CToolTipCtrl& tips = *page().toolTips();
    EXPECT_EQ(tips.TipText(page().findButton()), "Click to Find a word in the Lexicon.");
    // No tip is given until a user word is clicked.
    EXPECT_EQ(tips.TipText(page().deleteButton()), "");
    test::clickCell(list(), 4, kWordColumn);
    EXPECT_EQ(tips.TipText(page().deleteButton()), "Click to Delete Highlighted user word.");
    EXPECT_EQ(tips.TipText(page().changeButton()), "Click to Modify Usage of Hilighted user word.");
    test::clickCell(list(), 3, kWordColumn);
    EXPECT_EQ(tips.TipText(page().deleteButton()), "");
    EXPECT_FALSE(page().deleteButton()->isVisible());
    EXPECT_FALSE(page().changeButton()->isVisible());
    // A click in the "Status" column changes nothing while the page is shown.
    test::clickCell(list(), 4, kStatusColumn);
    EXPECT_EQ(list().GetSelectedRow(), 3);
    EXPECT_EQ(list().GetCheckbox(4, kStatusColumn), kUnchecked);
    EXPECT_FALSE(page().deleteButton()->isVisible());

    // From the keyboard: a move changes no button, Enter acts as a click.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&list(), &down);
    EXPECT_EQ(list().GetSelectedRow(), 4);
    EXPECT_FALSE(page().deleteButton()->isVisible());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&list(), &enter);
    EXPECT_TRUE(page().deleteButton()->isVisible());
    // Return raises the buttons and does not close the sheet.
    EXPECT_TRUE(sheet->isVisible());
}

TEST_F(ModificationTest, AMissingLexiconAtPageCreationEndsInTheFatalErrorBox)
{
    // The page is built directly over a sheet with no lexicon file. Its init then ends the process
    // through the fatal error box, which is seen here as ProcessEnded.
    std::filesystem::remove(lexiconPath());
    COptions sheet(st);
    CModification page(st, sheet);
    EXPECT_THROW(page.OnInitDialog(), ProcessEnded);
    ASSERT_FALSE(t.boxes.shown.empty());
    const std::string trace = t.boxes.shown.back().text;
    // The box text starts with the page's own message, and the inner error with the same number
    // follows in the trace.
    EXPECT_EQ(trace.rfind("Modification internal error.  Error Number = -107\n", 0), 0u) << trace;
    EXPECT_NE(trace.find("Alphadct internal error.  Error Number = -107"), std::string::npos) << trace;
}

TEST_F(ModificationTest, HelpAsksForItsTopic)
{
    // The fixture's showHelp hook records the context that the page passes.
    page().helpButton()->click();
    EXPECT_EQ(helpContexts, (std::vector<int>{180}));
}

// Names are "w" plus a zero-padded index, so alphabetical order matches index order. Eight bytes
// hold "w", at least four digits and the terminator.
TEST(FullLexicon, AddWordAt2499WordsSaysSoAndWritesNothing)
{
    std::vector<std::string> words;
    char word[8];
    for (int i = 0; i < kMaxWords; ++i) {
        std::snprintf(word, sizeof word, "w%04d", i);
        words.push_back(word);
    }
    // A separate fixture is used because the words differ. No group file is written for them,
    // since they are not the nine default words.
    test::OptionsFixture f(words);
    f.openSheet();
    auto& page = dynamic_cast<CModification&>(*f.sheet->page(kTabModifyLexicon));
    EXPECT_EQ(page.list()->GetItemCount(), kMaxWords);
    const test::FileMap before = f.snapshot();
    // The editor opens and is answered first; the word limit is checked only after OK, and then
    // nothing is written.
    f.dialogs.then(typeNewWord("brand-new", ""));
    page.addButton()->click();
    EXPECT_EQ(f.dialogs.opened.size(), 1u) << "the editor still opens";
    ASSERT_EQ(f.t.boxes.shown.size(), 1u);
    EXPECT_EQ(f.t.boxes.shown[0].text,
              "Adding this new word will exceed the maximum allowed words in your Lexicon.\nTo add a new word, you "
              "must first delete a word from your Lexicon.");
    EXPECT_EQ(f.t.boxes.shown[0].icon, BoxIcon::Information);
    EXPECT_EQ(f.snapshot(), before);
    EXPECT_EQ(page.list()->GetItemCount(), kMaxWords);
}

}  // namespace
}  // namespace vx
