// Configure for Search on a real sheet over a temporary program folder: the
// click cycle and its counts, the check-box lock of the standard modes, the
// display filters, making another mode active, the leave step and the
// closing of the sheet.
#include "common/data_codes.h"
#include "options/find_word.h"
#include "options/lexicon_list.h"
#include "options/restore_lexicon/restore_lexicon.h"
#include "ui/options_fixture.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

#include <filesystem>
#include <gtest/gtest.h>

namespace vx {
namespace {

using test::Bytes;
using test::columnTexts;

// Nine words; their = 4, there = 5, they're = 13 are user words.
//   0 accept 0, 1 affect 1, 2 bare 9, 3 bear 0, 4 effect 0, 5 except 0, 6 their 4, 7 there 5, 8 they're 13
const Bytes kStates = {0, 1, 9, 0, 0, 0, 4, 5, 13};

// Each test starts from the nine words and kStates given to OptionsFixture. The helpers below
// reach the page only through page(), so whichever helper a test calls first opens the sheet.
class ConfigureSearchTest : public ::testing::Test, protected test::OptionsFixture {
protected:
    ConfigureSearchTest() : OptionsFixture(nineWords(), kStates) {}

    // An ASSERT inside a void helper returns only from the helper, so a failed activation is
    // reported but the test itself goes on.
    void activate(int mode) { ASSERT_EQ(Activate_Lexicon_Mode(st, mode), 0); }

    // Opens the sheet on first use, then brings the Configure Search tab to the front. This is how
    // a test returns to the page after it has moved to kTabSearchResults. The dynamic_cast on a
    // reference throws std::bad_cast if that tab holds some other page.
    CRestore_Lexicon& page()
    {
        if (!sheet)
            openSheet();
        if (sheet->currentTab() != kTabConfigureSearch)
            sheet->selectTab(kTabConfigureSearch);
        return dynamic_cast<CRestore_Lexicon&>(*sheet->page(kTabConfigureSearch));
    }
    CXListCtrl& list() { return *page().list(); }

    // Clicks the status cell the way a user would, so the lock and the state cycle both run.
    // Compare SetCheckbox, which only sets the box.
    void clickBox(int row) { test::clickCell(list(), row, kStatusColumn); }
    // setCurrentIndex on its own does not emit QComboBox::activated, which Qt emits only for user
    // choices. The signal is therefore emitted by hand so the page reacts as it would to a real
    // choice.
    void chooseFilter(int filter)
    {
        QComboBox* box = page().filterList();
        box->setCurrentIndex(filter);
        emit box->activated(filter);
    }
    // fromRightEdge is measured in pixels from the box's right edge, at half its height. The tests
    // show that 1, 40 and 76 change nothing, while 77 and 100 make the mode active.
    void clickModeBox(int mode, int fromRightEdge)
    {
        CModeBox* box = page().modeBox(mode);
        test::sendClick(box, QPoint(box->width() - fromRightEdge, box->height() / 2));
    }
    // Takes only the first wordCount() bytes, so the result can be compared with the nine-entry
    // kStates however long the ignore array is.
    Bytes memoryStates() const
    {
        return Bytes(st.ignore.bytes.begin(), st.ignore.bytes.begin() + st.lexicon.wordCount());
    }
    Bytes fileStates(const std::string& path) { return states(path, st.lexicon.wordCount()); }
    // The counts come in the order never, expedited, always. For kStates, states 0 and 4 count as
    // never (accept, bear, effect, except, their = 5), 1 and 5 as expedited (affect, there = 2),
    // and 9 and 13 as always (bare, they're = 2), giving {5, 2, 2}.
    std::vector<int> counts() const { return {st.ignore.neverCount, st.ignore.expeditedCount, st.ignore.alwaysCount}; }
    // The box a row shows: -1 none, 0 empty, 1 check mark, 2 red X.
    int look(int row)
    {
        const int box = list().GetCheckbox(row, kStatusColumn);
        // A red X is a checked box that the list also draws as an X. So kChecked alone maps to 1,
        // and kChecked together with DrawsRedX maps to 2.
        return box == kChecked && list().DrawsRedX(row) ? 2 : box;
    }
};

TEST_F(ConfigureSearchTest, OpensOnAllWordsWithTheActiveModeTicked)
{
    activate(3);
    CRestore_Lexicon& p = page();
    EXPECT_EQ(list().GetColumnHeading(0), "Ignore");
    EXPECT_EQ(list().GetItemCount(), 9);
    EXPECT_EQ(st.lists.ownerPage, kOwnerConfigureSearch);
    for (int mode = 1; mode <= 8; ++mode)
        EXPECT_EQ(p.modeBox(mode)->isChecked(), mode == 3) << mode;
    EXPECT_EQ(p.modeBox(3)->text(), "One");
    EXPECT_EQ(p.modeBox(1)->text(), "Complete Standard");
    ASSERT_EQ(p.filterList()->count(), 6);
    EXPECT_EQ(p.filterList()->itemText(0), "All words in Lexicon (Any Condition)");
    EXPECT_EQ(p.filterList()->itemText(5), "All Users' Added Words (Green Surround)");
    EXPECT_EQ(p.filterList()->currentIndex(), 0);
    EXPECT_TRUE(p.setupButton()->isEnabled());
    EXPECT_FALSE(st.lists.checkBoxLock);
    EXPECT_EQ(list().GetItemBackColor(6, 0), kUserWordGreen);
    // Factory states 0, 1, 9 and user states 4, 5, 13 each show as empty, check mark and red X.
    EXPECT_EQ((std::vector<int>{look(0), look(1), look(2), look(6), look(7), look(8)}),
              (std::vector<int>{0, 1, 2, 0, 1, 2}));
}

TEST_F(ConfigureSearchTest, ColumnCaptionsAndFilterTextsAreShownWhole)
{
    page();
    sheet->resize(400, 300);  // as small as the sheet lets itself be made
    QApplication::processEvents();
    const QHeaderView* header = list().horizontalHeader();
    for (int column : {kStatusColumn, kWordColumn})
        EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column))
            << list().GetColumnHeading(column).toStdString();
    QComboBox* filters = page().filterList();
    for (int item = 0; item < filters->count(); ++item) {
        filters->setCurrentIndex(item);
        EXPECT_GE(filters->width(), filters->sizeHint().width()) << filters->itemText(item).toStdString();
    }
}

// No activate() call is made, so the mode the fixture starts in is the one that locks the boxes.
TEST_F(ConfigureSearchTest, ClicksInAStandardModeChangeNothing)
{
    CRestore_Lexicon& p = page();  // Complete Standard is active
    EXPECT_TRUE(st.lists.checkBoxLock);
    EXPECT_FALSE(p.setupButton()->isEnabled());
    int messages = 0;
    // A count of zero shows that the lock stops a click before the list emits checkboxClicked.
    QObject::connect(&list(), &CXListCtrl::checkboxClicked, [&messages] { ++messages; });
    clickBox(0);
    clickBox(1);
    EXPECT_EQ(messages, 0);
    EXPECT_EQ(memoryStates(), kStates);
    EXPECT_EQ(look(0), 0);
    EXPECT_EQ(look(1), 1);
    // A click that got past the lock all the same is undone.
    list().SetCheckbox(0, 0, kChecked);
    p.OnCheckbox(0, 0);
    EXPECT_EQ(look(0), 0);
    EXPECT_EQ(memoryStates(), kStates);
}

TEST_F(ConfigureSearchTest, ThreeClicksCycleAUserWordAndMoveTheCounts)
{
    activate(3);
    page();
    // Each step below moves one word between counts. 4 to 5 moves never to expedited, giving {4,
    // 3, 2}. 5 to 13 moves expedited to always, giving {4, 2, 3}. 13 to 4 goes back to {5, 2, 2}.
    EXPECT_EQ(counts(), (std::vector<int>{5, 2, 2}));
    const std::vector<std::pair<int, std::vector<int>>> steps = {
        {5, {4, 3, 2}},   // 4 -> 5: check mark
        {13, {4, 2, 3}},  // 5 -> 13: red X
        {4, {5, 2, 2}},   // 13 -> 4: empty again
    };
    const int looks[] = {1, 2, 0};
    for (size_t i = 0; i < steps.size(); ++i) {
        clickBox(6);
        EXPECT_EQ(st.ignore.bytes[6], steps[i].first) << i;
        EXPECT_EQ(counts(), steps[i].second) << i;
        EXPECT_EQ(look(6), looks[i]) << i;
        EXPECT_EQ(list().GetItemBackColor(6, 0), kUserWordGreen);
    }
    // A factory word cycles 0 -> 1 -> 9 -> 0 likewise.
    for (int expected : {1, 9, 0}) {
        clickBox(0);
        EXPECT_EQ(st.ignore.bytes[0], expected);
    }
    // After a full cycle of both words every count is back where it started.
    EXPECT_EQ(counts(), (std::vector<int>{5, 2, 2}));
}

TEST_F(ConfigureSearchTest, EachFilterShowsItsWords)
{
    activate(3);
    page();
    const std::vector<std::vector<QString>> shown = {
        {"accept", "affect", "bare", "bear", "effect", "except", "their", "there", "they're"},
        {"accept", "affect", "bear", "effect", "except", "their", "there"},
        {"bare", "they're"},
        {"accept", "bear", "effect", "except", "their"},
        {"affect", "bare", "there", "they're"},
        {"their", "there", "they're"},
    };
    // Filter 1 shows states 0, 1, 4 and 5. Filter 2 shows 9 and 13. Filter 3 shows 0 and 4. Filter
    // 4 shows every non-empty box (1, 5, 9, 13). Filter 5 shows the user words 4, 5 and 13.
    // filterInUse is true for every filter except 0.
    for (int filter = 0; filter < kDisplayFilterCount; ++filter) {
        chooseFilter(filter);
        EXPECT_EQ(columnTexts(list(), kWordColumn), shown[size_t(filter)]) << filter;
        EXPECT_EQ(st.searchConfig.filterInUse, filter != 0);
    }
    // The user words' filter: green blocks, and the boxes read from the entries.
    EXPECT_EQ(list().GetItemBackColor(0, 0), kUserWordGreen);
    // Under the user-words filter, rows 0 to 2 are their, there and they're, with states 4, 5 and
    // 13.
    EXPECT_EQ((std::vector<int>{look(0), look(1), look(2)}), (std::vector<int>{0, 1, 2}));
}

TEST_F(ConfigureSearchTest, AFilteredRowStaysUntilTheFilterIsChosenAgain)
{
    activate(3);
    page();
    chooseFilter(kShowExtendedIgnored);  // bare (9), they're (13)
    ASSERT_EQ(columnTexts(list(), kWordColumn), (std::vector<QString>{"bare", "they're"}));
    clickBox(1);  // they're: 13 -> 4
    EXPECT_EQ(st.ignore.bytes[8], 4);
    // The filtered entry for row 1 changes together with bytes[8]. This shows the entry keeps its
    // word's position in the whole array.
    EXPECT_EQ(st.searchConfig.filtered[1].state, 4);
    EXPECT_EQ(columnTexts(list(), kWordColumn), (std::vector<QString>{"bare", "they're"}));
    EXPECT_EQ(look(1), 0);
    clickBox(0);  // bare: 9 -> 0, the array at the entry's position
    EXPECT_EQ(st.ignore.bytes[2], 0);
    // Choosing the same filter again rebuilds the list. Bare is now 0 and they're is 4, so neither
    // is in 9 or 13, and the list is left with only its empty text.
    chooseFilter(kShowExtendedIgnored);
    EXPECT_EQ(list().GetItemCount(), 0);
    EXPECT_EQ(list().EmptyListText(), "No Words are available for this Display type.");
}

TEST_F(ConfigureSearchTest, FindWordSearchesOnlyTheRowsShown)
{
    activate(3);
    page();
    chooseFilter(kShowUserWords);
    // The handlers are used in order on the Find Word dialog. The first searches for a word the
    // filter hides. The second finds "there" at row 1 of the three shown rows.
    dialogs.then([](QDialog& d) {
        auto& find = dynamic_cast<CFindWord&>(d);
        find.wordField()->setText("accept");
        find.searchButton()->click();
    });
    dialogs.then([](QDialog& d) {
        auto& find = dynamic_cast<CFindWord&>(d);
        EXPECT_EQ(find.statusLine()->text(), "Your word [accept] was not found....");
        find.wordField()->setText("there");
        find.searchButton()->click();
    });
    page().findButton()->click();
    EXPECT_TRUE(dialogs.allUsed());
    EXPECT_EQ(list().GetSelectedRow(), 1);
}

TEST_F(ConfigureSearchTest, MakingModeTwoActiveKeepsOnesEditedStates)
{
    // Applied to the words in order, these states give never {bare, except, there, they're} = 4,
    // expedited {bear, effect, their} = 3 and always {accept, affect} = 2, matching the counts
    // checked below.
    const Bytes twoStates = {9, 9, 0, 1, 1, 0, 5, 4, 4};
    test::writeFile(coveragePath(4), test::stateImage(twoStates));
    activate(3);
    page();
    clickBox(0);  // accept 0 -> 1 in One
    clickModeBox(4, 100);
    EXPECT_EQ(st.activeMode, 4);
    EXPECT_EQ(st.previousMode, 3);
    Bytes one = kStates;
    one[0] = 1;
    // Leaving mode 3 saves its edited states to its own coverage file. Mode 4's states then fill
    // memory and the current file.
    EXPECT_EQ(fileStates(coveragePath(3)), one);
    EXPECT_EQ(memoryStates(), twoStates);
    EXPECT_EQ(fileStates(currentPath()), twoStates);
    EXPECT_EQ((std::vector<int>{look(0), look(2), look(3), look(6)}), (std::vector<int>{2, 0, 1, 1}));
    EXPECT_EQ(counts(), (std::vector<int>{4, 3, 2}));
    for (int mode = 1; mode <= 8; ++mode)
        EXPECT_EQ(page().modeBox(mode)->isChecked(), mode == 4) << mode;
    // Abridged Standard locks the boxes and the setup button.
    clickModeBox(2, 100);
    EXPECT_TRUE(st.lists.checkBoxLock);
    EXPECT_FALSE(page().setupButton()->isEnabled());
}

TEST_F(ConfigureSearchTest, AfterAFilterANewActiveModeShowsAllWords)
{
    activate(3);
    page();
    chooseFilter(kShowUserWords);
    clickModeBox(5, 100);
    EXPECT_EQ(st.activeMode, 5);
    EXPECT_EQ(list().GetItemCount(), 9);
    EXPECT_FALSE(st.searchConfig.filterInUse);
    EXPECT_EQ(page().filterList()->currentIndex(), 0);
    EXPECT_EQ(look(8), 2);
}

TEST_F(ConfigureSearchTest, TheActiveModesBoxAndTheRightPartChangeNothing)
{
    activate(3);
    page();
    // Clicking the box of the mode that is already active only gives an Information box, whose
    // caption is "Warning".
    clickModeBox(3, 100);
    ASSERT_EQ(t.boxes.shown.size(), 1u);
    EXPECT_EQ(t.boxes.shown[0].text, "You have selected the same lexicon.");
    EXPECT_EQ(t.boxes.shown[0].caption, "Warning");
    EXPECT_EQ(t.boxes.shown[0].icon, BoxIcon::Information);
    EXPECT_TRUE(page().modeBox(3)->isChecked());

    // 76 pixels from the right edge is the last point that is ignored. The click at 77 below makes
    // mode 4 active.
    for (int fromRight : {76, 40, 1}) {
        clickModeBox(4, fromRight);
        EXPECT_EQ(st.activeMode, 3) << fromRight;
        EXPECT_FALSE(page().modeBox(4)->isChecked()) << fromRight;
        EXPECT_TRUE(page().modeBox(3)->isChecked()) << fromRight;
    }
    clickModeBox(4, 77);
    EXPECT_EQ(st.activeMode, 4);
}

TEST_F(ConfigureSearchTest, AMissingCoverageFileKeepsTheOldMode)
{
    activate(3);
    page();
    // The edit made before the failed switch must survive the failure.
    clickBox(0);
    std::filesystem::remove(coveragePath(6));
    clickModeBox(6, 100);
    EXPECT_EQ(st.activeMode, 3);
    ASSERT_FALSE(t.boxes.shown.empty());
    EXPECT_EQ(t.boxes.shown.back().text,
              "The lexicon 'Four' cannot be made active:\nits file Coverage_6_Checkmark_Status.dat is missing or "
              "damaged.\nThe active lexicon stays 'One'.");
    EXPECT_EQ(t.boxes.shown.back().caption, "Problem");
    EXPECT_TRUE(page().modeBox(3)->isChecked());
    EXPECT_FALSE(page().modeBox(6)->isChecked());
    EXPECT_EQ(st.ignore.bytes[0], 1);  // the edit is kept
    EXPECT_FALSE(std::filesystem::exists(coveragePath(6)));
}

TEST_F(ConfigureSearchTest, CheckMarkingTheLastUnmarkedWordWarnsNowAndOnLeaving)
{
    activate(3);
    // With every word except they're already non-zero, one click that moves they're from 4 to 5
    // leaves no never word. The memory states are loaded from this file and recounted before the
    // page opens.
    test::writeFile(currentPath(), test::stateImage({1, 1, 1, 1, 1, 1, 5, 5, 4}));
    ASSERT_EQ(Transfer_Checkmark_Data(st, 0), 0);
    Count_Ignore_States(st);
    page();
    const std::string warning =
        "All words have been checked. No words will be processed in your document with Expedited Search option.";
    clickBox(8);
    ASSERT_EQ(t.boxes.texts(), (std::vector<std::string>{warning}));
    // Leaving the tab with no never word gives the same warning a second time.
    sheet->selectTab(kTabSearchResults);
    EXPECT_EQ(t.boxes.texts(), (std::vector<std::string>{warning, warning}));
}

TEST_F(ConfigureSearchTest, LeavingWritesTheStatesAndTheSearchMode)
{
    activate(3);
    page();
    clickBox(3);  // bear 0 -> 1
    st.searchMode = kExpedited;
    sheet->selectTab(kTabSearchResults);
    Bytes expected = kStates;
    expected[3] = 1;
    EXPECT_EQ(fileStates(currentPath()), expected);
    const std::string parameters = test::readFile(folder.config(kProgramParametersFile));
    // Only two bytes of the parameters file are checked after the leave step: offset 8 and offset
    // 12.
    EXPECT_EQ(parameters[8], 0);
    EXPECT_EQ(parameters[12], 3);
    EXPECT_EQ(st.lists.ownerPage, kOwnerConfigureSearch);
}

TEST_F(ConfigureSearchTest, ClosingByEscapeKeepsWhatWasSet)
{
    activate(3);
    page();
    clickBox(3);
    clickBox(4);
    sheet->reject();  // Escape or the close box: no leave step
    // Even with no leave step, closing the sheet writes the edits to both mode 3's coverage file
    // and the current file.
    Close_Options_Sheet(st);
    Bytes expected = kStates;
    expected[3] = 1;
    expected[4] = 1;
    EXPECT_EQ(fileStates(coveragePath(3)), expected);
    EXPECT_EQ(fileStates(currentPath()), expected);
}

TEST_F(ConfigureSearchTest, HelpAndAccessibleNames)
{
    CRestore_Lexicon& p = page();
    p.helpButton()->click();
    EXPECT_EQ(helpContexts, (std::vector<int>{290}));
    // Every control of the page (the list's own parts aside).
    for (QWidget* w : p.findChildren<QWidget*>()) {
        const bool control =
            qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<CXListCtrl*>(w);
        // Parts that belong to the list are skipped. Every other button, combo box or list on the
        // page needs an accessible name.
        if (control && !p.list()->isAncestorOf(w)) {
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->metaObject()->className();
        }
    }
}

}  // namespace
}  // namespace vx
