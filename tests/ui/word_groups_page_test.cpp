// Define Word Groups on a real sheet: choosing a key word, and one edit of
// its group (add, duplicate, ninth member, the key word, a member) checked
// in Group_Lexicon.dct after every step.
#include "options/find_word.h"
#include "options/set_word_groups/set_word_groups.h"
#include "ui/options_fixture.h"

#include <QKeyEvent>
#include <QListWidget>

#include <gtest/gtest.h>

namespace vx {
namespace {

using test::StoredGroup;
using test::readFile;
using test::typeInto;

const std::string kDuplicate = "Duplicate words cannot be added to a group.";
const std::string kNinth =
    "A group can contain a maximum of eight words.\nIn order to add your current word to this group,\nyou must "
    "first delete some other word from the group.";
const std::string kKeyWord = "Deletion of the Key Word from its group is not permitted.";

class WordGroupsTest : public ::testing::Test, protected test::OptionsFixture {
protected:
    CSet_Word_Groups& page()
    {
        if (!sheet) {
            openSheet();
            sheet->selectTab(kTabWordGroups);
        }
        return dynamic_cast<CSet_Word_Groups&>(*sheet->page(kTabWordGroups));
    }
    CXListCtrl& words() { return *page().wordList(); }
    CXListCtrl& group() { return *page().groupList(); }

    void click(CXListCtrl& list, int row, int column)
    {
        list.scrollTo(list.model()->index(row, column));
        test::clickCell(list, row, column);
    }
    std::vector<QString> shownGroup() { return test::columnTexts(group(), 1); }
    // Expects the stored key record, every other record as it was, and the boxes.
    void expectStored(const std::vector<int>& bearMembers)
    {
        std::vector<StoredGroup> expected = before;
        expected[3].members = bearMembers;
        EXPECT_EQ(storedGroups(), expected);
    }
    std::vector<std::string> lastBoxes(size_t n)
    {
        const auto texts = t.boxes.texts();
        return {texts.end() - static_cast<long>(std::min(n, texts.size())), texts.end()};
    }

    std::vector<StoredGroup> before;
};

TEST_F(WordGroupsTest, ShowsTheGroupOfWordZeroThenOfTheClickedWord)
{
    EXPECT_EQ(page().keyWordBox()->item(0)->text(), "accept");
    EXPECT_EQ(shownGroup(), (std::vector<QString>{"accept", "except"}));
    EXPECT_EQ(st.lists.ownerPage, kOwnerWordGroups);
    EXPECT_FALSE(st.lists.checkBoxLock);

    click(words(), 6, 1);
    EXPECT_EQ(page().keyWordBox()->item(0)->text(), "their");
    EXPECT_EQ(shownGroup(), (std::vector<QString>{"their", "there", "they're"}));
    EXPECT_EQ(group().GetItemText(2, 2), "note of they're");

    click(words(), 2, 1);  // a smaller group leaves no row of the larger one behind
    EXPECT_EQ(shownGroup(), (std::vector<QString>{"bare", "bear"}));
    EXPECT_EQ(group().GetItemCount(), 2);

    // Back from another tab, word 0 is the key word again.
    sheet->selectTab(kTabModifyLexicon);
    sheet->selectTab(kTabWordGroups);
    EXPECT_EQ(page().keyWord(), 0);
    EXPECT_EQ(page().keyWordBox()->item(0)->text(), "accept");
}

TEST_F(WordGroupsTest, AGroupEditReachesTheGroupFileAtEveryStep)
{
    before = storedGroups();
    click(words(), 3, 1);  // key word "bear", group {bare, bear}
    ASSERT_EQ(shownGroup(), (std::vector<QString>{"bare", "bear"}));

    // Add: "accept" joins the group of "bear" only.
    click(words(), 0, 0);
    EXPECT_TRUE(t.boxes.shown.empty());
    EXPECT_EQ(words().GetCheckbox(0, 0), kChecked);
    EXPECT_EQ(shownGroup(), (std::vector<QString>{"bare", "bear", "accept"}));
    expectStored({2, 3, 0});

    // A member again: refused, box unticked.
    click(words(), 2, 0);
    EXPECT_EQ(lastBoxes(1), std::vector<std::string>{kDuplicate});
    EXPECT_EQ(words().GetCheckbox(2, 0), kUnchecked);
    expectStored({2, 3, 0});

    // Up to eight members, then a ninth is refused and nothing is written.
    for (int row : {1, 4, 5, 6, 7})
        click(words(), row, 0);
    expectStored({2, 3, 0, 1, 4, 5, 6, 7});
    const std::string groupFile = readFile(groupPath());
    click(words(), 8, 0);
    EXPECT_EQ(lastBoxes(1), std::vector<std::string>{kNinth});
    EXPECT_EQ(words().GetCheckbox(8, 0), kUnchecked);
    EXPECT_EQ(readFile(groupPath()), groupFile);

    // The key word cannot leave its group.
    click(group(), 1, 0);
    EXPECT_EQ(lastBoxes(1), std::vector<std::string>{kKeyWord});
    EXPECT_EQ(group().GetCheckbox(1, 0), kUnchecked);
    expectStored({2, 3, 0, 1, 4, 5, 6, 7});

    // Removing a member: the rest move up, no blank row stays at the end,
    // and the removed word's "Add" box is unticked.
    click(group(), 2, 0);  // "accept"
    EXPECT_EQ(shownGroup(), (std::vector<QString>{"bare", "bear", "affect", "effect", "except", "their", "there"}));
    EXPECT_EQ(words().GetCheckbox(0, 0), kUnchecked);
    EXPECT_EQ(page().memberCount(), 7);
    expectStored({2, 3, 1, 4, 5, 6, 7});
    EXPECT_EQ(t.boxes.shown.size(), 3u);
}

TEST_F(WordGroupsTest, TheListsWorkFromTheKeyboard)
{
    before = storedGroups();
    auto press = [](QWidget& target, Qt::Key key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Space ? " " : "");
        QApplication::sendEvent(&target, &event);
    };
    words().setFocus();
    for (int i = 0; i < 3; ++i)
        press(words(), Qt::Key_Down);
    EXPECT_EQ(page().keyWord(), 0) << "moving the selection alone chooses nothing";
    press(words(), Qt::Key_Return);
    EXPECT_EQ(page().keyWord(), 3);
    EXPECT_EQ(shownGroup(), (std::vector<QString>{"bare", "bear"}));

    press(words(), Qt::Key_Up);
    press(words(), Qt::Key_Space);  // "bare" is a member already
    EXPECT_EQ(lastBoxes(1), std::vector<std::string>{kDuplicate});
    press(words(), Qt::Key_Up);
    press(words(), Qt::Key_Space);  // "affect" joins
    expectStored({2, 3, 1});

    group().setFocus();
    group().SelectRow(2);
    press(group(), Qt::Key_Space);  // and leaves again
    expectStored({2, 3});
    EXPECT_EQ(words().GetCheckbox(1, 0), kUnchecked);
    EXPECT_TRUE(sheet->isVisible()) << "Enter in a list does not close the sheet";
}

TEST_F(WordGroupsTest, FindWordMakesTheFoundWordTheKeyWord)
{
    page();
    dialogs.then([](QDialog& d) {
        auto& find = dynamic_cast<CFindWord&>(d);
        typeInto(find.wordField(), "effect");
        find.searchButton()->click();
    });
    page().findButton()->click();
    EXPECT_EQ(page().keyWord(), 4);
    EXPECT_EQ(words().GetSelectedRow(), 4);
    EXPECT_EQ(shownGroup(), (std::vector<QString>{"affect", "effect"}));

    page().helpButton()->click();
    EXPECT_EQ(helpContexts, (std::vector<int>{230}));
}

TEST_F(WordGroupsTest, WithBlankRowsBelowTheGroupEveryClickChoosesTheLastMember)
{
    click(words(), 6, 1);  // {their, there, they're}
    click(words(), 2, 1);  // then key word "bare": {bare, bear} and a blank row
    ASSERT_EQ(shownGroup(), (std::vector<QString>{"bare", "bear", ""}));

    const int rows = group().GetItemCount();
    const QPoint belowRows(group().visualRect(group().model()->index(rows - 1, 1)).center().x(),
                           group().viewport()->height() - 3);
    ASSERT_FALSE(group().indexAt(belowRows).isValid());
    struct Case {
        const char* where;
        QPoint at;
    };
    const Case cases[] = {
        {"first member", group().visualRect(group().model()->index(0, 1)).center()},
        {"last member", group().visualRect(group().model()->index(1, 2)).center()},
        {"blank row", group().visualRect(group().model()->index(2, 1)).center()},
        {"below the rows", belowRows},
    };
    for (const Case& c : cases) {
        group().SelectRow(0);
        test::sendClick(group().viewport(), c.at);
        EXPECT_EQ(group().GetSelectedRow(), 1) << c.where;
    }

    // A group without blank rows keeps the clicked row.
    click(words(), 6, 1);  // {their, there, they're}
    ASSERT_EQ(group().GetItemCount(), 3);
    click(group(), 0, 1);
    EXPECT_EQ(group().GetSelectedRow(), 0);
}

}  // namespace
}  // namespace vx
