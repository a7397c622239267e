// Setup Custom Lexicons with Change Name and Initialize Ignore States, over a
// temporary program folder: Copy with its refusals and warning, the reload of
// the active mode, renaming, initializing, Done and Escape, and the progress
// animation driven tick by tick.
#include "options/restore_lexicon/change_coverage_name.h"
#include "options/restore_lexicon/initialize_ignore_states.h"
#include "options/restore_lexicon/modify_coverage_name.h"
#include "controls/progress_ctrl.h"
#include "options/restore_lexicon/restore_lexicon.h"
#include "options/lexicon_list.h"
#include "ui/options_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <filesystem>
#include <gtest/gtest.h>

namespace vx {
namespace {

using test::Bytes;

//   0 accept 0, 1 affect 1, 2 bare 9, 3 bear 0, 4 effect 0, 5 except 0, 6 their 4, 7 there 5, 8 they're 13
const Bytes kStates = {0, 1, 9, 0, 0, 0, 4, 5, 13};
// A second state image by word position, used as the copy source so that a finished copy shows up
// as different bytes in its target.
const Bytes kOther = {9, 9, 1, 1, 0, 9, 5, 13, 4};

// The text of the Yes/No question asked before a copy overwrites its target.
constexpr const char* kCopyWarning =
    "This action will change the state of all words\nin the 'Copy To' lexicon you have selected!\n"
    "\nTHIS OPERATION CANNOT BE UNDONE!\n\nAre you sure you want to proceed?";

class SetupCustomTest : public ::testing::Test, protected test::OptionsFixture {
protected:
    // Built over the nine words with kStates as the states; mode 3, named "One", is then
    // activated, and that call returns 0.
    SetupCustomTest() : OptionsFixture(nineWords(), kStates)
    {
        EXPECT_EQ(Activate_Lexicon_Mode(st, 3), 0);
        // Child dialogs go to the scripted dialog runner instead of running modally, and help
        // requests are recorded by context number.
        services.run = [this](QDialog& d) { return dialogs.run(d); };
        services.help = [this](QWidget*, int context) { helpContexts.push_back(context); };
    }

    CChange_Coverage_Name& dialog()
    {
        // Built on first use, so a test can prepare files and queued answers first; setup.reset()
        // makes the next call build a fresh dialog that reads its state again.
        if (!setup)
            setup = std::make_unique<CChange_Coverage_Name>(st, services);
        return *setup;
    }
    void copy(int from, int to)
    {
        // A mode of 0 leaves that side unticked, which is how the refusal cases omit a choice.
        if (from)
            dialog().copyFromBox(from)->click();
        if (to)
            dialog().copyToBox(to)->click();
        dialog().copyButton()->click();
    }
    // Runs the animation to its end with steps of 9, tick by tick.
    int finishAnimation(CProgressCtrl& progress)
    {
        progress.SetStepSource([] { return 9; });
        int ticks = 0;
        // The tick limit stops the loop even if the animation never ends.
        while (progress.IsRunning() && ticks < 1000) {
            progress.Tick();
            ++ticks;
        }
        return ticks;
    }
    Bytes memoryStates() const
    {
        // Only the first wordCount bytes of the in-memory ignore states belong to words.
        return Bytes(st.ignore.bytes.begin(), st.ignore.bytes.begin() + st.lexicon.wordCount());
    }
    Bytes fileStates(const std::string& path) { return states(path, st.lexicon.wordCount()); }
    // The order is never, expedited, always, matching the expected count vectors below.
    std::vector<int> counts() const { return {st.ignore.neverCount, st.ignore.expeditedCount, st.ignore.alwaysCount}; }
    std::string storedName(int mode)
    {
        // The names file holds one slot of kModeNameSlot bytes per mode; reading c_str from the
        // slot's start stops at the first NUL and gives that mode's stored name.
        const std::string block = test::readFile(folder.config(kModeNamesFile));
        return std::string(block.c_str() + mode * kModeNameSlot);
    }

    // Handed to every dialog built here; the constructor fills in its run and help functions.
    DialogServices services;
    std::unique_ptr<CChange_Coverage_Name> setup;
};

TEST_F(SetupCustomTest, OpensWithNamesAndNothingChosen)
{
    CChange_Coverage_Name& d = dialog();
    // The name list has one row per custom mode, row 0 being mode 3, and nothing is chosen until a
    // box is clicked.
    EXPECT_EQ(d.windowTitle(), "Setup Custom Lexicons");
    EXPECT_EQ(d.copyFromBox(1)->text(), "Complete Standard");
    EXPECT_EQ(d.copyFromBox(4)->text(), "Two");
    EXPECT_EQ(d.copyToBox(8)->text(), "Six");
    ASSERT_EQ(d.nameList()->count(), 6);
    EXPECT_EQ(d.nameList()->item(0)->text(), "One");
    EXPECT_TRUE(d.nameList()->selectedItems().isEmpty());
    EXPECT_EQ(d.copyFrom(), 0);
    EXPECT_EQ(d.copyTo(), 0);
    EXPECT_FALSE(d.progress()->IsCompletionShown());
    // The Help button and F1 in the list both ask for help context 320.
    d.helpButton()->click();
    EXPECT_EQ(helpContexts, (std::vector<int>{320}));
    test::pressKey(d.nameList(), Qt::Key_F1);
    EXPECT_EQ(helpContexts, (std::vector<int>{320, 320})) << "F1 opens the same topic";
}

TEST_F(SetupCustomTest, CopyRefusesAMissingChoiceAndTheSameLexicon)
{
    const std::string chooseBoth =
        "You must select both \na 'Copy From' lexicon \nand a 'Copy To' lexicon.\nPlease try again.";
    const std::string same = "The 'Copy To' lexicon\ncannot be the same\nas the 'Copy From' lexicon.\nPlease try again.";
    struct Case {
        int from, to;
        std::string text;
    };
    // A missing side, or the same lexicon on both sides, is refused with a Stop box before any
    // warning; each case starts from a fresh dialog and an empty message record.
    for (const Case& c : {Case{0, 0, chooseBoth}, Case{1, 0, chooseBoth}, Case{0, 5, chooseBoth}, Case{4, 4, same}}) {
        setup.reset();
        t.boxes.shown.clear();
        copy(c.from, c.to);
        ASSERT_EQ(t.boxes.shown.size(), 1u) << c.from << c.to;
        EXPECT_EQ(t.boxes.shown[0].text, c.text);
        EXPECT_EQ(t.boxes.shown[0].caption, "Problem");
        EXPECT_EQ(t.boxes.shown[0].icon, BoxIcon::Stop);
        EXPECT_FALSE(dialog().progress()->IsRunning());
    }
    // None of the refused copies touched mode 4's file.
    EXPECT_EQ(fileStates(coveragePath(4)), kStates);
}

TEST_F(SetupCustomTest, TheCopyBoxesAreExclusive)
{
    CChange_Coverage_Name& d = dialog();
    // Ticking another box unticks the previous one, and a second click on a ticked box leaves it
    // ticked.
    d.copyFromBox(2)->click();
    d.copyFromBox(7)->click();
    d.copyFromBox(7)->click();  // a second click keeps it ticked
    d.copyToBox(3)->click();
    d.copyToBox(8)->click();
    for (int m = 1; m <= 8; ++m)
        EXPECT_EQ(d.copyFromBox(m)->isChecked(), m == 7) << m;
    for (int m = 3; m <= 8; ++m)
        EXPECT_EQ(d.copyToBox(m)->isChecked(), m == 8) << m;
    EXPECT_EQ(d.copyFrom(), 7);
    EXPECT_EQ(d.copyTo(), 8);
}

TEST_F(SetupCustomTest, NoToTheWarningChangesNothing)
{
    // The source gets kOther, so a copy into mode 4 would be visible.
    test::writeFile(coveragePath(1), test::stateImage(kOther));
    copy(1, 4);  // unscripted: the default answer, No
    ASSERT_EQ(t.boxes.shown.size(), 1u);
    EXPECT_EQ(t.boxes.shown[0].text, kCopyWarning);
    EXPECT_EQ(t.boxes.shown[0].caption, "Warning");
    EXPECT_EQ(t.boxes.shown[0].buttons, BoxButtons::YesNo);
    EXPECT_EQ(t.boxes.shown[0].defaultButton, 1);
    // Declining leaves the target file as it was and starts no animation.
    EXPECT_EQ(fileStates(coveragePath(4)), kStates);
    EXPECT_FALSE(dialog().progress()->IsRunning());
}

TEST_F(SetupCustomTest, CopyReplacesTheTargetAndTheAnimationReportsIt)
{
    test::writeFile(coveragePath(1), test::stateImage(kOther));
    t.boxes.answer(BoxAnswer::Yes);
    copy(1, 4);
    // The target file becomes a byte-for-byte copy of the source file.
    EXPECT_EQ(test::readFile(coveragePath(4)), test::readFile(coveragePath(1)));
    EXPECT_EQ(memoryStates(), kStates);  // One, the active mode, is untouched

    // A finished copy starts the animation at 0 with no completion text shown.
    CProgressCtrl& progress = *dialog().progress();
    EXPECT_TRUE(progress.IsRunning());
    EXPECT_FALSE(progress.IsCompletionShown());
    EXPECT_EQ(progress.GetPos(), 0);
    // After the copy the step is fixed at 9, so the first tick gives 9.
    progress.SetStepSource([] { return 9; });
    progress.Tick();
    EXPECT_EQ(progress.GetPos(), 9);
    // 12 steps of 9 reach 100; the tick after that ends the animation.
    EXPECT_EQ(finishAnimation(progress), 12);
    EXPECT_FALSE(progress.IsRunning());
    // The ending tick drops the position back to 0 and shows the copy's completion text.
    EXPECT_EQ(progress.GetPos(), 0);
    EXPECT_TRUE(progress.IsCompletionShown());
    EXPECT_EQ(progress.CompletionText(), "Lexicon has been copied....");
}

TEST_F(SetupCustomTest, CopyIntoTheActiveModeReloadsAndRecounts)
{
    // Copying into mode 3, the active mode, reloads the states in memory, rewrites the current
    // states file and recounts.
    test::writeFile(coveragePath(5), test::stateImage(kOther));
    t.boxes.answer(BoxAnswer::Yes);
    copy(5, 3);
    EXPECT_EQ(memoryStates(), kOther);
    EXPECT_EQ(fileStates(currentPath()), kOther);
    // The counts are computed again from the copied kOther bytes.
    EXPECT_EQ(counts(), (std::vector<int>{2, 3, 4}));
}

TEST_F(SetupCustomTest, AnInitializeBeforeACopyIsKept)
{
    // Red X every word of One, then copy One into Four.
    dialogs.then([](QDialog& d) {
        // The scripted initialize dialog ticks the red X state and confirms with Done.
        auto& init = dynamic_cast<CInitialize_Ignore_States&>(d);
        init.stateBox(kInitialRedX)->click();
        init.doneButton()->click();
    });
    // Two Yes answers for the initialize questions; the initialize cases below show that both are
    // needed for a change.
    t.boxes.answer(BoxAnswer::Yes);
    t.boxes.answer(BoxAnswer::Yes);
    dialog().initializeButton()->click();
    // The first six words become 9 while the last three become 13, so those three keep a byte of
    // their own.
    const Bytes redX = {9, 9, 9, 9, 9, 9, 13, 13, 13};
    ASSERT_EQ(memoryStates(), redX);

    // A third Yes answers the copy warning.
    t.boxes.answer(BoxAnswer::Yes);
    copy(3, 6);
    // Initializing wrote mode 3's file before the copy, so the copy carries the same bytes to mode
    // 6 and the active mode keeps them.
    EXPECT_EQ(fileStates(coveragePath(6)), redX);
    EXPECT_EQ(fileStates(coveragePath(3)), redX);
    EXPECT_EQ(memoryStates(), redX);
    EXPECT_EQ(counts(), (std::vector<int>{0, 0, 9}));
}

TEST_F(SetupCustomTest, AMissingSourceFileIsRefusedBeforeTheWarning)
{
    // Removing mode 7's file makes its copy fail the source check.
    std::filesystem::remove(coveragePath(7));
    copy(7, 4);
    ASSERT_EQ(t.boxes.shown.size(), 1u);
    // The refusal names the lexicon and its file, and comes before the overwrite warning, so it is
    // the only box shown.
    EXPECT_EQ(t.boxes.shown[0].text,
              "The lexicon 'Five' cannot be copied:\nits file Coverage_7_Checkmark_Status.dat is missing or damaged.\n"
              "Nothing has been changed.");
    EXPECT_EQ(t.boxes.shown[0].caption, "Problem");
    EXPECT_EQ(fileStates(coveragePath(4)), kStates);
    // The refused copy does not create the missing source file.
    EXPECT_FALSE(std::filesystem::exists(coveragePath(7)));
}

TEST_F(SetupCustomTest, ChangeNameRules)
{
    const std::string empty =
        "A lexicon name must be 1 to 12 letters, \nnumbers, and/or spaces. Upper case is permitted. \nPlease try again.";
    const std::string duplicate = "This new name is already \nin use and cannot be duplicated.\nPlease try again.";
    struct Case {
        QString typed;
        std::string stored;   // the name of mode 4 afterwards
        std::string message;  // "" when accepted
    };
    // Each case renames row 1 (mode 4, "Two") in a freshly opened rename dialog and checks the
    // stored name, the copy-to box label and the list row.
    const Case cases[] = {
        {"Five", "Two", duplicate},               // another custom mode's name
        {"five", "five", ""},                      // a case variant is another name
        {"Two", "Two", ""},                        // its own name
        {"Complete Standard", "Complete Sta", ""},  // standard names are not compared; 12 characters
        {"Big-", "Big", ""},                       // the hyphen is removed as it is typed
        {" My Words", "My Words", ""},             // so is a leading blank
        {"", "Two", empty},
    };
    for (const Case& c : cases) {
        setup.reset();
        t.boxes.shown.clear();
        // c is captured by reference; the script runs during the click below, within the same
        // iteration.
        dialogs.then([&c](QDialog& d) {
            auto& rename = dynamic_cast<CModify_Coverage_Name&>(d);
            EXPECT_EQ(rename.currentNameField()->text(), "Two");
            rename.newNameField()->clear();
            test::typeInto(rename.newNameField(), c.typed);
            rename.okButton()->click();
        });
        dialog().nameList()->setCurrentRow(1);  // mode 4
        dialog().changeNameButton()->click();
        // An accepted name shows no box; a refused one shows exactly its one message.
        EXPECT_EQ(t.boxes.texts(), c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message})
            << c.typed.toStdString();
        EXPECT_EQ(storedName(4), c.stored) << c.typed.toStdString();
        EXPECT_EQ(dialog().copyToBox(4)->text().toStdString(), c.stored);
        EXPECT_EQ(dialog().nameList()->item(1)->text().toStdString(), c.stored);
        // Row 1 stays current after the rename.
        EXPECT_EQ(dialog().nameList()->currentRow(), 1);
        // Put the name back for the next case.
        ModeNames names;
        Read_Mode_Names(st, names);
        Set_Mode_Name(names, 4, "Two");
        Write_Mode_Names(st, names);
    }
}

TEST_F(SetupCustomTest, ChangeNameOpensReadyForTheNewName)
{
    dialogs.then([](QDialog& d) {
        auto& rename = dynamic_cast<CModify_Coverage_Name&>(d);
        // Shown and events processed, so focus is set as it is when the dialog really opens.
        d.show();
        QApplication::processEvents();
        EXPECT_EQ(d.focusWidget(), rename.newNameField());
        // The old name starts fully selected in the focused field.
        EXPECT_EQ(rename.newNameField()->selectedText(), "Two");
        // The first key typed replaces the old name.
        test::typeInto(rename.newNameField(), "Mine");
        EXPECT_EQ(rename.newNameField()->text(), "Mine");
        // The dialog is at least as wide as its title text.
        EXPECT_GE(d.width(), d.fontMetrics().horizontalAdvance(d.windowTitle()));
        rename.cancelButton()->click();
    });
    dialog().nameList()->setCurrentRow(1);  // mode 4
    dialog().changeNameButton()->click();
    // allUsed confirms the scripted dialog actually ran.
    EXPECT_TRUE(dialogs.allUsed());
    EXPECT_EQ(storedName(4), "Two");
}

TEST_F(SetupCustomTest, ChangeNameWithoutASelectionRenamesTheRowChosenLast)
{
    // Row 2 is chosen in one dialog, which is then destroyed.
    dialog().nameList()->setCurrentRow(2);  // mode 5, "Three"
    setup.reset();
    dialogs.then([](QDialog& d) {
        auto& rename = dynamic_cast<CModify_Coverage_Name&>(d);
        // The fresh dialog has no selection of its own yet opens the rename on "Three", so the row
        // chosen last outlives the dialog that chose it.
        EXPECT_EQ(rename.currentNameField()->text(), "Three");
        rename.cancelButton()->click();
    });
    dialog().changeNameButton()->click();
    EXPECT_TRUE(dialogs.allUsed());
    EXPECT_EQ(storedName(5), "Three");
}

TEST_F(SetupCustomTest, DoneWritesTheNamesAndEscapeDoesNot)
{
    // The dialog is built before the file is overwritten, so it holds the names read before.
    dialog();
    const std::string other(kModeNamesSize, 'x');
    test::writeFile(folder.config(kModeNamesFile), other);
    // reject is what Escape triggers; the overwritten file stays as written.
    dialog().reject();
    EXPECT_EQ(test::readFile(folder.config(kModeNamesFile)), other);
    // Done writes the dialog's names over the x's and keeps the file at its full size.
    dialog().doneButton()->click();
    EXPECT_EQ(storedName(3), "One");
    EXPECT_EQ(storedName(8), "Six");
    EXPECT_EQ(test::readFile(folder.config(kModeNamesFile)).size(), size_t(kModeNamesSize));
}

TEST_F(SetupCustomTest, InitializeAsksTwiceAndKeepsUserWords)
{
    struct Case {
        int box;  // 0: none ticked
        std::vector<BoxAnswer> answers;
        bool cancel;
        Bytes states;
        std::vector<int> counts;
    };
    using A = BoxAnswer;
    // Each case gives the ticked box, the queued answers, whether Cancel closes the dialog, and
    // the expected states and counts; only two Yes answers followed by Done change anything.
    const Case cases[] = {
        {kInitialUnmark, {A::Yes, A::Yes}, false, {0, 0, 0, 0, 0, 0, 4, 4, 4}, {9, 0, 0}},
        {kInitialCheckMark, {A::Yes, A::Yes}, false, {1, 1, 1, 1, 1, 1, 5, 5, 5}, {0, 9, 0}},
        {kInitialRedX, {A::Yes, A::No}, false, kStates, {5, 2, 2}},
        {kInitialRedX, {A::No}, false, kStates, {5, 2, 2}},
        {kInitialUnmark, {A::Yes}, true, kStates, {5, 2, 2}},
        {0, {}, false, kStates, {5, 2, 2}},
    };
    for (const Case& c : cases) {
        // The current states file is reset and loaded again, so every case starts from kStates
        // with counts of 5, 2 and 2.
        test::writeFile(currentPath(), test::stateImage(kStates));
        ASSERT_EQ(Transfer_Checkmark_Data(st, 0), 0);
        Count_Ignore_States(st);
        for (BoxAnswer a : c.answers)
            t.boxes.answer(a);
        dialogs.then([&c](QDialog& d) {
            auto& init = dynamic_cast<CInitialize_Ignore_States&>(d);
            EXPECT_EQ(init.nameField()->text(), "One");
            if (c.box)
                init.stateBox(c.box)->click();
            if (c.cancel)
                init.cancelButton()->click();
            else
                init.doneButton()->click();
        });
        // Set before each run; the check below expects it cleared exactly when the states changed.
        st.searchConfig.filterInUse = true;
        dialog().initializeButton()->click();
        EXPECT_EQ(memoryStates(), c.states) << c.box;
        EXPECT_EQ(counts(), c.counts) << c.box;
        EXPECT_EQ(st.searchConfig.filterInUse, c.states == kStates) << c.box;
    }
}

TEST_F(SetupCustomTest, InitializeTextsAndTheLastChoiceCounts)
{
    t.boxes.answer(BoxAnswer::Yes);  // unmark
    t.boxes.answer(BoxAnswer::Yes);  // check mark
    CInitialize_Ignore_States init(st, "My Own", services);
    // The boxes are exclusive, and each of the two ticks asks one question here, which consumes
    // the two queued answers.
    init.stateBox(kInitialUnmark)->click();
    init.stateBox(kInitialCheckMark)->click();
    EXPECT_FALSE(init.stateBox(kInitialUnmark)->isChecked());
    EXPECT_TRUE(init.stateBox(kInitialCheckMark)->isChecked());
    ASSERT_EQ(t.boxes.shown.size(), 2u);
    // The second question names the check-mark choice and the lexicon name the dialog was given.
    EXPECT_EQ(t.boxes.shown[1].text,
              "THIS ACTION WILL CHANGE THE STATE OF ALL WORDS IN THIS LEXICON AND CANNOT BE UNDONE!\n"
              "All Ignore boxes will be CHECK MARKED indicating IGNORE ON EXPEDITED SEARCH in lexicon My Own\n"
              "Are you sure you want to proceed?");
    EXPECT_EQ(t.boxes.shown[1].caption, "Warning");
    EXPECT_EQ(t.boxes.shown[1].defaultButton, 1);
    // Ticking also starts the progress animation, and the completion text it shows at the end
    // describes the chosen state.
    finishAnimation(*init.progress());
    EXPECT_EQ(init.progress()->CompletionText(), "All Words in lexicon My Own will be set to Checked when done.");
    EXPECT_EQ(init.chosenState(), kInitialCheckMark);
    // The choice is held until the dialog ends, so memory is untouched while it is open.
    EXPECT_EQ(memoryStates(), kStates);  // nothing changes while the dialog is open

    // No to a question clears the box and the choice.
    t.boxes.answer(BoxAnswer::No);
    // The one queued answer, No, applies to this tick.
    init.stateBox(kInitialRedX)->click();
    EXPECT_FALSE(init.stateBox(kInitialRedX)->isChecked());
    EXPECT_EQ(init.chosenState(), kInitialNone);
    EXPECT_EQ(CInitialize_Ignore_States::CompletionText(kInitialRedX, "X"),
              "All Words in lexicon X will be set to Red X'd when done.");
    EXPECT_EQ(CInitialize_Ignore_States::CompletionText(kInitialUnmark, "X"),
              "All Words in lexicon X will be set to Unmarked when done.");
    init.helpButton()->click();
    // This dialog uses help context 340, by button or by F1.
    EXPECT_EQ(helpContexts, (std::vector<int>{340}));
    test::pressKey(init.stateBox(kInitialUnmark), Qt::Key_F1);
    EXPECT_EQ(helpContexts, (std::vector<int>{340, 340})) << "F1 opens the same topic";
}

TEST_F(SetupCustomTest, ThePageSavesFirstAndShowsTheCopiedStatesAfterwards)
{
    openSheet();
    sheet->selectTab(kTabConfigureSearch);
    // The Configure Search page is reached through the open sheet; its list edits the words'
    // states.
    auto& page = dynamic_cast<CRestore_Lexicon&>(*sheet->page(kTabConfigureSearch));
    test::clickCell(*page.list(), 0, kStatusColumn);  // accept 0 -> 1 in One
    test::writeFile(coveragePath(5), test::stateImage(kOther));
    // The script runs while the page waits on the setup dialog: it copies mode 5, which holds
    // kOther, into mode 3.
    dialogs.then([this](QDialog& d) {
        auto& setupDialog = dynamic_cast<CChange_Coverage_Name&>(d);
        // The edited state reached One's coverage file before the dialog opened.
        EXPECT_EQ(fileStates(coveragePath(3))[0], 1);
        setupDialog.copyFromBox(5)->click();
        setupDialog.copyToBox(3)->click();
        t.boxes.answer(BoxAnswer::Yes);
        setupDialog.copyButton()->click();
        setupDialog.doneButton()->click();
    });
    page.setupButton()->click();
    EXPECT_TRUE(dialogs.allUsed());
    // After the dialog closes memory holds kOther and the page list is drawn from it: word 0, byte
    // 9 in kOther, is ticked with a red X, and word 4, byte 0, is unticked.
    EXPECT_EQ(memoryStates(), kOther);
    EXPECT_EQ(page.list()->GetCheckbox(0, kStatusColumn), kChecked);
    EXPECT_TRUE(page.list()->DrawsRedX(0));
    EXPECT_EQ(page.list()->GetCheckbox(4, kStatusColumn), kUnchecked);
}

TEST_F(SetupCustomTest, EveryControlHasAnAccessibleName)
{
    ModeNames names;
    Read_Mode_Names(st, names);
    // A rename dialog for mode 3, built with the names read from the file.
    CModify_Coverage_Name rename(st, names, 3);
    CInitialize_Ignore_States init(st, "One", services);
    // In the setup, rename and initialize dialogs, every widget that can take focus, labels aside,
    // needs an accessible name.
    for (QWidget* top : std::initializer_list<QWidget*>{&dialog(), &rename, &init})
        for (QWidget* w : top->findChildren<QWidget*>())
            if (w->focusPolicy() != Qt::NoFocus && !qobject_cast<QLabel*>(w)) {
                EXPECT_FALSE(w->accessibleName().isEmpty()) << w->metaObject()->className();
            }
}

}  // namespace
}  // namespace vx
