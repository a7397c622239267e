// The lexicon list helpers that Modify Main Lexicon and Configure for Search
// share: row filling with its boxes and colours, UpdateListCtrl with its
// count message, and the all-ignored warning.
#include "options/lexicon_list.h"
#include "ui/options_fixture.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

// Nine words, each with one state byte. The expectations below tie each state to how its row
// looks: 0 plain, 1 checked, 9 checked with the red X, 4 green only, 5 green and checked, 13 all
// three.
class LexiconListTest : public ::testing::Test, protected test::OptionsFixture {
protected:
    //                       accept affect bare bear effect except their there they're
    LexiconListTest() : OptionsFixture(nineWords(), {0, 1, 9, 4, 5, 13, 0, 0, 0}) {}

    // Each test fills or inserts its own rows into this control, which works on the fixture's
    // shared list state.
    CXListCtrl list{st.lists, 1004};
};

TEST_F(LexiconListTest, RowsShowBoxesRedXAndTheGreenOfUserWords)
{
    st.lists.ownerPage = kOwnerModifyLexicon;
    Create_Lexicon_Columns(st, list, "Status", true);
    Fill_Lexicon_Rows(st, list);
    // Fill_Lexicon_Rows makes one row per lexicon word, so nine rows. "they're" in row 8 shows the
    // rows keep the lexicon's order.
    ASSERT_EQ(list.GetItemCount(), 9);
    struct Row {
        int row, box;
        bool redX, green;
    } rows[] = {
        {0, kUnchecked, false, false}, {1, kChecked, false, false}, {2, kChecked, true, false},
        {3, kUnchecked, false, true},  {4, kChecked, false, true},  {5, kChecked, true, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(list.GetCheckbox(r.row, kStatusColumn), r.box);
        EXPECT_EQ(list.DrawsRedX(r.row), r.redX);
        EXPECT_EQ(list.GetItemBackColor(r.row, kStatusColumn) == kUserWordGreen, r.green);
    }
    EXPECT_EQ(list.GetItemText(8, kWordColumn), "they're");

    // A display filter's rows carry their own states.
    list.DeleteAllItems();
    // Each pair is a word index and the state to show. 5 with 13 gives "except" in green, and 7
    // with 1 gives "there" checked. Only these two rows are made, in the order given.
    Fill_Lexicon_Rows(st, list, {{5, 13}, {7, 1}});
    EXPECT_EQ(test::columnTexts(list, kWordColumn), (std::vector<QString>{"except", "there"}));
    EXPECT_EQ(list.GetItemBackColor(0, kStatusColumn), kUserWordGreen);
    EXPECT_EQ(list.GetCheckbox(1, kStatusColumn), kChecked);
}

TEST_F(LexiconListTest, UpdateListCtrlSaysWhenCountsDifferAndGoesOn)
{
    st.lists.ownerPage = kOwnerConfigureSearch;
    Create_Lexicon_Columns(st, list, "Ignore", false);
    // Seven blank rows against nine words makes the counts differ. The message still appears, and
    // the seven rows still get their states: row 1 takes 1, row 4 takes 4 and row 6 takes 0.
    list.InsertItems(0, QStringList(7, QString()));
    UpdateListCtrl(st, list);
    EXPECT_EQ(t.boxes.texts(),
              (std::vector<std::string>{"***UpdateListCtrl()*** Counts don't match. System will crash if you "
                                        "proceed.*** Contact Tavilon Software"}));
    EXPECT_EQ(list.GetCheckbox(1, kStatusColumn), kChecked);
    EXPECT_EQ(list.GetItemBackColor(4, kStatusColumn), kUserWordGreen);
    EXPECT_EQ(list.GetCheckbox(6, kStatusColumn), kUnchecked);
}

TEST_F(LexiconListTest, AllIgnoredWarningByTheLastCounts)
{
    const std::string checked =
        "All words have been checked. No words will be processed in your document with Expedited Search option.";
    const std::string crossed = "All words have been X'd out. No words will be processed in your document?";
    const std::string both = "All words have been checked or X'd out. No words will be processed in your document "
                             "with Expedited Search option.";
    struct Case {
        int expedited, always;
        std::vector<std::string> shown;
    } cases[] = {{9, 0, {checked}}, {0, 9, {crossed}}, {4, 5, {both}}, {4, 4, {}}, {0, 0, {}}};
    for (const Case& c : cases) {
        // Cleared for each case, so each case sees only the boxes it caused.
        t.boxes.shown.clear();
        st.ignore.expeditedCount = c.expedited;
        st.ignore.alwaysCount = c.always;
        All_Ignored_Warning(st);
        EXPECT_EQ(t.boxes.texts(), c.shown) << c.expedited << " checked, " << c.always << " X'd out";
    }
}

}  // namespace
}  // namespace vx
