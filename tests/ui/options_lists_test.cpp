// The keyboard on the lists of the options sheet: which row of the
// custom-name list of Setup Custom Lexicons is renamed, and Ctrl+F on the
// word lists.
#include "options/modification/modification.h"
#include "options/restore_lexicon/change_coverage_name.h"
#include "options/restore_lexicon/modify_coverage_name.h"
#include "options/set_word_groups/set_word_groups.h"
#include "ui/options_fixture.h"

#include <QFocusEvent>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace vx {
namespace {

class RenameRowTest : public ::testing::Test, protected test::OptionsFixture {
protected:
    RenameRowTest()
    {
        EXPECT_EQ(Activate_Lexicon_Mode(st, 3), 0);
        services.run = [this](QDialog& d) { return dialogs.run(d); };
        services.help = [](QWidget*, int) {};
    }

    // Change Name, answered with Cancel; the name it offered to change.
    std::string renamedName(CChange_Coverage_Name& setup)
    {
        std::string offered;
        dialogs.then([&offered](QDialog& d) {
            offered = dynamic_cast<CModify_Coverage_Name&>(d).currentNameField()->text().toStdString();
        });
        setup.changeNameButton()->click();
        return offered;
    }

    DialogServices services;
};

TEST_F(RenameRowTest, OnlyARowTheUserSelectsIsRenamed)
{
    st.searchConfig.renameRow = 2;  // "Three" (mode 5) was chosen earlier in the run
    CChange_Coverage_Name setup(st, services);
    setup.show();
    QListWidget* names = setup.nameList();

    // Tabbing into the list makes row 0 current without selecting it.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(names, &focusIn);
    ASSERT_EQ(names->currentRow(), 0);
    EXPECT_TRUE(names->selectedItems().isEmpty());
    EXPECT_EQ(renamedName(setup), "Three");

    // A selection by the arrow keys is the user's choice.
    names->setCurrentRow(-1);
    test::pressKey(names, Qt::Key_Down);
    test::pressKey(names, Qt::Key_Down);
    ASSERT_EQ(names->selectedItems().size(), 1);
    const int chosen = names->row(names->selectedItems().front());
    EXPECT_EQ(renamedName(setup), names->item(chosen)->text().toStdString());
}

class FindKeyTest : public ::testing::Test, protected test::OptionsFixture {};

TEST_F(FindKeyTest, CtrlFOnAWordListOpensFindWord)
{
    struct Case {
        int tab;
        std::function<CXListCtrl*(OptionsPage&)> list;
    };
    const Case cases[] = {
        {kTabModifyLexicon, [](OptionsPage& p) { return dynamic_cast<CModification&>(p).list(); }},
        {kTabWordGroups, [](OptionsPage& p) { return dynamic_cast<CSet_Word_Groups&>(p).wordList(); }},
    };
    openSheet();
    QApplication::setActiveWindow(sheet.get());
    for (const Case& c : cases) {
        sheet->selectTab(c.tab);
        dialogs.opened.clear();
        QTest::keyClick(c.list(*sheet->page(c.tab)), Qt::Key_F, Qt::ControlModifier);
        EXPECT_EQ(dialogs.opened, std::vector<QString>{"Find Word"}) << "tab " << c.tab;
    }
}

}  // namespace
}  // namespace vx
