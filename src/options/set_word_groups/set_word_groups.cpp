/*
 * Lets the user build word groups: the left list shows every lexicon word with an Add box, and
 * clicking a word's text makes it the key word, whose record in st_.lexicon.groups fills the right
 * list with a Remove box per member. Word-list rows, group members and group records are all
 * indexed by lexicon line, so an Add tick can append its row number directly. Each add or remove
 * edits the key word's record in place, refills the group list and calls saveGroups; a failed
 * write reloads the lexicon and shows the stored groups again. key_, memberCount_, groupRowsShown_
 * and tickedAdds_ carry the shown group between these steps.
 */
#include "options/set_word_groups/set_word_groups.h"

#include "common/program_state.h"
#include "common/word_case.h"
#include "list_ctrl/x_list_ctrl.h"
#include "options/find_word.h"
#include "options/lexicon_list.h"
#include "options/options_sheet.h"
#include "platform/codepage.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

namespace vx {
namespace {

// Column 0 holds the box in both lists, which is why toggleBox and OnCheckbox test column 0.
enum WordListColumn : int { kAddColumn = 0, kAvailableColumn = 1 };
enum GroupListColumn : int { kRemoveColumn = 0, kMemberColumn = 1, kMemberUsageColumn = 2 };

struct WaitCursor {
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};

// Lexicon text is stored in code page 1252 and converted to UTF-8 for display.
QString Utf8(const std::string& cp1252Text) { return QString::fromStdString(cp1252::toUtf8(cp1252Text)); }

}  // namespace

OptionsPage* Make_Word_Groups_Page(ProgramState& st, COptions& sheet) { return new CSet_Word_Groups(st, sheet); }

CSet_Word_Groups::CSet_Word_Groups(ProgramState& st, COptions& sheet)
    : OptionsPage(st, sheet, QStringLiteral("Define Word Groups"))
{
    words_ = new CXListCtrl(st.lists, kIdGroupsWordList, this);
    words_->setAccessibleName(QStringLiteral("Available words"));
    words_->SetSingleSelection(true);
    words_->setMinimumSize(200, 320);

    auto* keyLabel = new QLabel(QStringLiteral("Key Word"), this);
    keyBox_ = new QListWidget(this);
    keyBox_->setAccessibleName(QStringLiteral("Key Word"));
    // A single empty item whose text showGroup replaces with the key word.
    keyBox_->addItem(QString());
    // Fixed to the height of that one row plus both frame edges and a small margin.
    keyBox_->setFixedHeight(keyBox_->sizeHintForRow(0) + 2 * keyBox_->frameWidth() + 4);
    keyLabel->setBuddy(keyBox_);

    auto* groupLabel = new QLabel(QStringLiteral("Key Word Group"), this);
    group_ = new CXListCtrl(st.lists, kIdGroupList, this);
    group_->setAccessibleName(QStringLiteral("Key Word Group"));
    group_->SetSingleSelection(true);
    group_->setMinimumSize(440, 150);
    groupLabel->setBuddy(group_);

    find_ = new QPushButton(QStringLiteral("Find Word"), this);
    find_->setAccessibleName(QStringLiteral("Find Word"));
    find_->setAutoDefault(false);
    help_ = new QPushButton(QStringLiteral("Help"), this);
    help_->setAccessibleName(QStringLiteral("Help"));
    help_->setAutoDefault(false);

    auto* right = new QVBoxLayout;
    right->addWidget(keyLabel);
    right->addWidget(keyBox_);
    right->addSpacing(12);
    right->addWidget(groupLabel);
    right->addWidget(group_);
    right->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(words_, 1);
    top->addLayout(right, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(find_);
    buttons->addStretch();
    buttons->addWidget(help_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    setTabOrder(words_, group_);

    // A click on a word's text chooses the key word; a click on its box arrives through
    // checkboxClicked instead.
    connect(words_, &CXListCtrl::listClicked, this, [this](int row, int column) { OnClickSetWordGroups(row, column); });
    connect(group_, &CXListCtrl::listClicked, this, [this](int row, int column) { OnClickWordGroup(row, column); });
    connect(words_, &CXListCtrl::checkboxClicked, this, [this](int row, int column) { OnCheckbox(*words_, row, column); });
    connect(group_, &CXListCtrl::checkboxClicked, this, [this](int row, int column) { OnCheckbox(*group_, row, column); });
    connect(find_, &QPushButton::clicked, this, [this] { OnButtonSwgFindWord(); });
    connect(help_, &QPushButton::clicked, this, [this] { OnButtonHelp(); });
    auto* findKey = new QShortcut(QKeySequence::Find, this);
    connect(findKey, &QShortcut::activated, this, [this] { OnButtonSwgFindWord(); });
    // From the keyboard: Enter makes the row the key word, Space ticks its box.
    Handle_List_Keys(*words_, [this](int row) { OnClickSetWordGroups(row, kAvailableColumn); },
                     [this](int row) { toggleBox(*words_, row); });
    // The group list has no Enter action; Space toggles a Remove box.
    Handle_List_Keys(*group_, {}, [this](int row) { toggleBox(*group_, row); });
}

void CSet_Word_Groups::toggleBox(CXListCtrl& list, int row)
{
    // As a click on the box: the box flips, then the page acts on it.
    const int box = list.GetCheckbox(row, 0);
    // Rows without a box, such as blanked group rows, are ignored.
    if (box == kNoCheckbox)
        return;
    list.SetCheckbox(row, 0, box == kChecked ? kUnchecked : kChecked);
    OnCheckbox(list, row, 0);
}

// --- creation and activation ------------------------------------------------

void CSet_Word_Groups::OnInitDialog()
{
    st_.lists.ownerPage = kOwnerWordGroups;
    st_.lists.checkBoxLock = false;
    Push_Module(st_, kModDefineWordGroups);
    setTip(words_, QStringLiteral("Click on Word to make it the designated Key Word."));
    setTip(keyBox_, QStringLiteral("Displays the currently Active Key Word"));
    setTip(group_, QStringLiteral("Displays the Words in a selected group\nand allows Deletion of words from group."));
    setTip(find_, QStringLiteral("Click to Find a word in the Lexicon."));
    setTip(help_, QStringLiteral("Click to Access Help text."));
    endOnFailure(Load_Lexicon(st_));
    endOnFailure(Transfer_Checkmark_Data(st_, 0));

    words_->InsertColumn(kAddColumn, QStringLiteral("Add"));
    words_->InsertColumn(kAvailableColumn, QStringLiteral("Available Words"));
    Keep_Column_Shares(*words_, {12});
    group_->InsertColumn(kRemoveColumn, QStringLiteral("Remove"));
    group_->InsertColumn(kMemberColumn, QStringLiteral("Words In Group"));
    group_->InsertColumn(kMemberUsageColumn, QStringLiteral("Usages"));
    Keep_Column_Shares(*group_, {8, 14});
    for (CXListCtrl* list : {words_, group_}) {
        list->SetFullRowSelect(true);
        list->SetGridLines(true);
    }
    fillWordList();
    // Set before showGroup so Add ticks are accepted from here on; onAdd refuses them while it is
    // false.
    groupShown_ = true;
    showGroup(0);
    group_->setFocus();
    group_->SelectRow(0);
}

void CSet_Word_Groups::OnSetActive()
{
    st_.lists.ownerPage = kOwnerWordGroups;
    st_.lists.checkBoxLock = false;
    REDisplayData();
    Select_List_Row(*words_, 0);
}

void CSet_Word_Groups::REDisplayData()
{
    words_->SetRedraw(false);
    words_->DeleteAllItems();
    // The word list is rebuilt unticked, so the remembered Add ticks no longer apply.
    tickedAdds_.clear();
    fillWordList();
    group_->DeleteAllItems();
    // After DeleteAllItems there are no old rows for refillGroupList to blank.
    groupRowsShown_ = 0;
    showGroup(0);
}

void CSet_Word_Groups::fillWordList()
{
    WaitCursor wait;
    words_->SetRedraw(false);
    const int count = st_.lexicon.wordCount();
    // Rows are appended in batches; with 2500 words and batches of 1000 the loop inserts 1000,
    // 1000 and 500 rows. Because the list starts empty, row at + i equals lexicon index batch + i.
    for (int batch = 0; batch < count; batch += kFillBatchRows) {
        const int rows = std::min(kFillBatchRows, count - batch);
        const int at = words_->GetItemCount();
        words_->InsertItems(at, QStringList(rows, QString()));
        for (int i = 0; i < rows; ++i) {
            const int row = at + i;
            // User-added words get a green Add cell, as in the group list.
            if (Is_User_Word(st_, batch + i))
                words_->SetItemColors(row, kAddColumn, kUserWordText, kUserWordGreen);
            words_->SetCheckbox(row, kAddColumn, kUnchecked);
            words_->SetItemText(row, kAvailableColumn, Shown_Word(st_.lexicon.lines[size_t(batch + i)]));
        }
    }
    words_->SetRedraw(true);
}

// --- the key word's group -------------------------------------------------------

void CSet_Word_Groups::showGroup(int key)
{
    // Out-of-range keys, including any key on an empty lexicon, change nothing.
    if (key < 0 || key >= st_.lexicon.wordCount())
        return;
    const GroupRecord& record = st_.lexicon.groups[static_cast<size_t>(key)];
    key_ = key;
    keyText_ = record.word;
    keyBox_->item(0)->setText(Utf8(keyText_));
    // Add ticks belong to the previous key's group, so they are cleared before the new group
    // shows.
    untickAdded();
    refillGroupList();
    group_->setEnabled(true);
    group_->setFocus();
    group_->SelectRow(0);
}

void CSet_Word_Groups::untickAdded()
{
    for (int row : tickedAdds_)
        words_->SetCheckbox(row, kAddColumn, kUnchecked);
    tickedAdds_.clear();
}

void CSet_Word_Groups::refillGroupList()
{
    const GroupRecord& record = st_.lexicon.groups[static_cast<size_t>(key_)];
    memberCount_ = record.count;
    // The rows of the previous group are blanked first and their boxes removed, so no old text or
    // colour survives into the new group.
    for (int row = 0; row < groupRowsShown_; ++row) {
        group_->SetCheckbox(row, kRemoveColumn, kNoCheckbox);
        for (int column = 0; column < group_->GetColumnCount(); ++column)
            group_->SetItemText(row, column, QString(), QColor(Qt::black), QColor(Qt::white));
    }
    for (int row = 0; row < memberCount_; ++row) {
        const int member = record.members[static_cast<size_t>(row)];
        // Rows are inserted only where the list is shorter than the group.
        if (row >= group_->GetItemCount())
            group_->InsertItem(row, QString());
        if (Is_User_Word(st_, member))
            group_->SetItemColors(row, kRemoveColumn, kUserWordText, kUserWordGreen);
        group_->SetCheckbox(row, kRemoveColumn, kUnchecked);
        // A member index past the lexicon keeps its row blank apart from the box.
        if (member < st_.lexicon.wordCount()) {
            const std::string& line = st_.lexicon.lines[static_cast<size_t>(member)];
            group_->SetItemText(row, kMemberColumn, Shown_Word(line));
            group_->SetItemText(row, kMemberUsageColumn, Shown_Usage(line));
        }
    }
    // The rows of a larger group shown before go: the list shows this group only.
    while (group_->GetItemCount() > std::max(memberCount_, 0))
        group_->DeleteItem(group_->GetItemCount() - 1);
    // Remembered so the next refill knows how many rows to blank.
    groupRowsShown_ = memberCount_;
}

void CSet_Word_Groups::focusWordRow(int row)
{
    words_->setFocus();
    words_->SelectRow(row);
    words_->EnsureVisible(row);
}

// --- clicks -------------------------------------------------------------------------

void CSet_Word_Groups::OnClickSetWordGroups(int row, int column)
{
    // Only the word column chooses the key word; the Add column is handled as a checkbox.
    if (column != kAvailableColumn || row < 0)
        return;
    showGroup(row);
    focusWordRow(row);
}

void CSet_Word_Groups::OnClickWordGroup(int /*row*/, int /*column*/)
{
    // While blank rows follow the group, every click chooses the last member.
    if (group_->GetItemCount() > memberCount_ && memberCount_ > 0)
        group_->SelectRow(memberCount_ - 1);
}

void CSet_Word_Groups::OnCheckbox(CXListCtrl& list, int row, int column)
{
    if (column != 0)
        return;
    // The sender decides: the group list removes a member, the word list adds one.
    if (&list == group_)
        onRemove(row);
    else if (&list == words_)
        onAdd(row);
}

void CSet_Word_Groups::problem(const char* text)
{
    st_.showBox({text, "Problem", BoxIcon::Stop, BoxButtons::Ok, 0});
}

void CSet_Word_Groups::onRemove(int row)
{
    // Rows beyond the group's members are ignored.
    if (row < 0 || row >= memberCount_)
        return;
    // The key word is recognised by comparing the row's shown word with the key word's text, and
    // its Remove tick is undone.
    if (group_->GetItemText(row, kMemberColumn) == Utf8(keyText_)) {
        group_->SetCheckbox(row, kRemoveColumn, kUnchecked);
        problem("Deletion of the Key Word from its group is not permitted.");
        return;
    }
    if (memberCount_ < 2) {
        problem("The last word in a group cannot be deleted. Minimum words in a group is one.");
        group_->SetCheckbox(row, kRemoveColumn, kUnchecked);
        return;
    }
    GroupRecord& record = st_.lexicon.groups[static_cast<size_t>(key_)];
    const int member = record.members[static_cast<size_t>(row)];
    // Member numbers are word-list rows, so the removed word's Add box is cleared there, and it
    // leaves tickedAdds_ so untickAdded does not touch it later.
    words_->SetCheckbox(member, kAddColumn, kUnchecked);
    std::erase(tickedAdds_, member);
    group_->SetCheckbox(row, kRemoveColumn, kUnchecked);
    // Later members shift down one slot: with members 5, 9, 12, 20 and row 1 removed, the record
    // becomes 5, 12, 20 with count 3 and slot 3 set to 0.
    for (int i = row; i + 1 < record.count; ++i)
        record.members[static_cast<size_t>(i)] = record.members[static_cast<size_t>(i + 1)];
    record.count = static_cast<std::uint8_t>(record.count - 1);
    record.members[record.count] = 0;  // a freed slot holds 0, as the store writes it
    refillGroupList();
    saveGroups();
}

void CSet_Word_Groups::onAdd(int row)
{
    if (row < 0 || row >= st_.lexicon.wordCount())
        return;
    // Before any group is shown there is nothing to add to, so the tick is undone.
    if (!groupShown_) {
        words_->SetCheckbox(row, kAddColumn, kUnchecked);
        return;
    }
    GroupRecord& record = st_.lexicon.groups[static_cast<size_t>(key_)];
    // At kMaxGroupMembers members the tick is undone and the word is not added.
    if (record.count >= kMaxGroupMembers) {
        problem("A group can contain a maximum of eight words.\nIn order to add your current word to this "
                "group,\nyou must first delete some other word from the group.");
        words_->SetCheckbox(row, kAddColumn, kUnchecked);
        return;
    }
    const std::string word = Line_Word(st_.lexicon.lines[static_cast<size_t>(row)]);
    bool duplicate = false;
    // Duplicates are found by word text ignoring case, not by row, so two lexicon lines with the
    // same word cannot both join a group.
    for (int i = 0; i < record.count && !duplicate; ++i) {
        const int member = record.members[static_cast<size_t>(i)];
        duplicate = member < st_.lexicon.wordCount() &&
                    Same_Word_Ignoring_Case(word, Line_Word(st_.lexicon.lines[static_cast<size_t>(member)]));
    }
    if (duplicate) {
        problem("Duplicate words cannot be added to a group.");
        words_->SetCheckbox(row, kAddColumn, kUnchecked);
    } else {
        // The tick is remembered so showing another key word clears it.
        tickedAdds_.push_back(row);
        // The new member takes the first free slot: a group of 3 writes slot 3 and its count
        // becomes 4.
        record.members[record.count] = static_cast<std::uint16_t>(row);
        record.count = static_cast<std::uint8_t>(record.count + 1);
        refillGroupList();
    }
    // saveGroups runs after both outcomes, the refused duplicate included.
    saveGroups();
}

void CSet_Word_Groups::saveGroups()
{
    // A return of 0 means the table was written and nothing more is done.
    const int rc = Save_Group_Table(st_);
    if (rc == 0)
        return;
    // The group file keeps what it held: show the groups as stored.
    st_.showBox({"Your change could not be written to the group file (error " + std::to_string(rc) +
                     ").\nThe groups are shown again as they are stored.",
                 "Problem", BoxIcon::Stop, BoxButtons::Ok, 0});
    // Reloading the lexicon brings back the stored groups before the lists are rebuilt from them.
    endOnFailure(Load_Lexicon(st_));
    // Copied because REDisplayData shows group 0, which overwrites key_.
    const int key = key_;
    REDisplayData();
    showGroup(key);
    focusWordRow(key);
}

// --- Find Word, Help ---------------------------------------------------------------

void CSet_Word_Groups::OnButtonSwgFindWord()
{
    // The callback makes the word selected in the word list the key word; with no selection (row
    // -1) nothing changes.
    Run_Find_Word(st_, this, sheet_.runDialog, *words_, [this] {
        const int row = words_->GetSelectedRow();
        if (row < 0)
            return;
        showGroup(row);
        focusWordRow(row);
    });
}

void CSet_Word_Groups::OnButtonHelp() { showHelp(kWordGroupsHelpContext); }

}  // namespace vx
