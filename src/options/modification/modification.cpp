/*
 * The Modify Main Lexicon page: a single-selection list of every lexicon word, with Find, Add,
 * Delete and Change Usage acting on user words. st.lexicon.entry is the working word: a click,
 * Find or Change Usage loads it from the row's line, Word_Editor and Change Usage fill it, and the
 * file calls read it. userWordSelected_ drives the Delete and Change Usage tooltips, while the
 * visibility of those buttons follows the selected row. OnInitDialog builds the list once;
 * OnSetActive and reload rebuild the rows; OnKillActive transfers the checkmark data back. Any
 * failed file change reloads everything.
 */
#include "options/modification/modification.h"

#include "common/program_state.h"
#include "common/user_words.h"
#include "common/word_case.h"
#include "list_ctrl/x_list_ctrl.h"
#include "options/find_word.h"
#include "options/lexicon_list.h"
#include "options/modification/change_usage.h"
#include "options/modification/word_editor.h"
#include "options/options_sheet.h"
#include "platform/codepage.h"

#include <QLineEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace vx {
namespace {

QPushButton* makeButton(QWidget* parent, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setAccessibleName(text);
    b->setAutoDefault(false);
    // A hidden button keeps its place, so the others do not move.
    QSizePolicy policy = b->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    b->setSizePolicy(policy);
    return b;
}

void problem(ProgramState& st, const std::string& text, BoxIcon icon = BoxIcon::Stop)
{
    st.showBox({text, "Problem", icon, BoxButtons::Ok, 0});
}

}  // namespace

OptionsPage* Make_Modify_Lexicon_Page(ProgramState& st, COptions& sheet) { return new CModification(st, sheet); }

CModification::CModification(ProgramState& st, COptions& sheet)
    : OptionsPage(st, sheet, QStringLiteral("Modify Main Lexicon"))
{
    list_ = new CXListCtrl(st.lists, kIdWordList, this);
    list_->setAccessibleName(QStringLiteral("Lexicon words"));
    list_->SetSingleSelection(true);
    list_->setMinimumSize(500, 320);

    auto* modeLabel = new QLabel(QStringLiteral("Active Lexicon Status"), this);
    modeName_ = new QLabel(this);
    modeName_->setAccessibleDescription(QStringLiteral("Active Lexicon Status"));
    modeName_->setFrameShape(QFrame::StyledPanel);
    modeLabel->setBuddy(modeName_);

    find_ = makeButton(this, QStringLiteral("Find Word"));
    add_ = makeButton(this, QStringLiteral("Add Word"));
    delete_ = makeButton(this, QStringLiteral("Delete Word"));
    change_ = makeButton(this, QStringLiteral("Change Usage"));
    help_ = makeButton(this, QStringLiteral("Help"));

    auto* side = new QVBoxLayout;
    side->addWidget(modeLabel);
    side->addWidget(modeName_);
    side->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(list_, 1);
    top->addLayout(side);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {find_, add_, delete_, change_})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(help_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);

    connect(find_, &QPushButton::clicked, this, [this] { OnButtonModFindWord(); });
    connect(add_, &QPushButton::clicked, this, [this] { OnButtonModAddWord(); });
    connect(delete_, &QPushButton::clicked, this, [this] { OnButtonDeleteWord(); });
    connect(change_, &QPushButton::clicked, this, [this] { OnButtonChangeUsage(); });
    connect(help_, &QPushButton::clicked, this, [this] { OnButtonHelp(); });
    connect(list_, &CXListCtrl::listClicked, this,
            [this](int row, int column) { OnClickListctrlModDictDisplay(row, column); });
    auto* findKey = new QShortcut(QKeySequence::Find, this);
    // The platform's Find key runs the same search as the button.
    connect(findKey, &QShortcut::activated, this, [this] { OnButtonModFindWord(); });
    // Enter on a row does what a click on its word does.
    Handle_List_Keys(*list_, [this](int row) { OnClickListctrlModDictDisplay(row, kWordColumn); }, {});
}

// --- creation, activation, leaving ----------------------------------------

void CModification::OnInitDialog()
{
    // ownerPage is set before the fill, which reads it to decide on the green user-word marking.
    st_.lists.ownerPage = kOwnerModifyLexicon;
    Push_Module(st_, kModModification);
    setTip(find_, QStringLiteral("Click to Find a word in the Lexicon."));
    setTip(add_, QStringLiteral("Click to Add a new word to the Lexicon."));
    setTip(help_, QStringLiteral("Click to Access Help text."));
    setTip(delete_, [this] { return OnToolTipNotify(kIdDeleteWord); });
    setTip(change_, [this] { return OnToolTipNotify(kIdChangeUsage); });
    showModeName();
    // The lexicon and the checkmark data (direction 0 here, 1 on leaving) are loaded before the
    // columns and rows, which read st.lexicon.lines and st.ignore.bytes.
    endOnFailure(Load_Lexicon(st_));
    endOnFailure(Transfer_Checkmark_Data(st_, 0));
    Create_Lexicon_Columns(st_, *list_, QStringLiteral("Status"), true);
    Fill_Lexicon_Rows(st_, *list_);
    Select_List_Row(*list_, kTopVisibleRow);
    // The top row is selected, so word 0 decides whether Delete and Change Usage start visible.
    setUserWordSelected(Is_User_Word(st_, 0));
    showUserWordButtons(userWordSelected_);
}

void CModification::OnSetActive()
{
    sheet_.ShowSingleDoneButton();
    showModeName();
    st_.lists.ownerPage = kOwnerModifyLexicon;
    // Each time the page is shown the rows are rebuilt from the current word table, and
    // UpdateListCtrl then reapplies boxes and green from the ignore bytes, all under one redraw
    // lock.
    list_->SetRedraw(false);
    ReDisplayData();
    UpdateListCtrl(st_, *list_);
    list_->SetRedraw(true);
    setUserWordSelected(Is_User_Word(st_, 0));
    showUserWordButtons(userWordSelected_);
    // checkBoxLock is set while the page is active and cleared in OnKillActive.
    st_.lists.checkBoxLock = true;
    Select_List_Row(*list_, kTopVisibleRow);
}

void CModification::OnKillActive()
{
    // The checkmark data goes back first (direction 1); the all-ignored warning then checks the
    // counts.
    endOnFailure(Transfer_Checkmark_Data(st_, 1));
    st_.lists.checkBoxLock = false;
    All_Ignored_Warning(st_);
}

void CModification::ReDisplayData()
{
    // The rows are cleared first because Fill_Lexicon_Rows appends after existing rows.
    list_->DeleteAllItems();
    Fill_Lexicon_Rows(st_, *list_);
}

void CModification::showModeName() { modeName_->setText(Active_Mode_Name(st_)); }

// --- the selected word ------------------------------------------------------

void CModification::showUserWordButtons(bool show)
{
    delete_->setVisible(show);
    change_->setVisible(show);
}

void CModification::setUserWordSelected(bool selected) { userWordSelected_ = selected; }

QString CModification::OnToolTipNotify(int controlId) const
{
    // Tooltips follow userWordSelected_ rather than button visibility; with no user word selected,
    // both are empty.
    if (!userWordSelected_)
        return {};
    if (controlId == kIdDeleteWord)
        return QStringLiteral("Click to Delete Highlighted user word.");
    if (controlId == kIdChangeUsage)
        return QStringLiteral("Click to Modify Usage of Hilighted user word.");
    return {};
}

void CModification::takeUserWordOf(int row)
{
    // The row doubles as the word index: row r of this list is line r of the lexicon.
    const std::string& line = st_.lexicon.lines[static_cast<size_t>(row)];
    st_.lexicon.entry.index = row;
    st_.lexicon.entry.word = Line_Word(line);
    st_.lexicon.entry.usage = Line_Usage(line);
}

void CModification::selectRow(int row)
{
    Select_List_Row(*list_, row);
    // Only shows the buttons; for a lexicon word it does not hide them, and it never updates
    // userWordSelected_ or the entry.
    if (Is_User_Word(st_, row))
        showUserWordButtons(true);
}

void CModification::OnClickListctrlModDictDisplay(int row, int /*column*/)
{
    // The column is ignored, so a click anywhere on the row, or Enter through Handle_List_Keys,
    // selects the word.
    update();
    if (Is_User_Word(st_, row)) {
        takeUserWordOf(row);
        setUserWordSelected(true);
        showUserWordButtons(true);
    } else {
        setUserWordSelected(false);
        showUserWordButtons(false);
    }
}

// --- Add Word ----------------------------------------------------------------

void CModification::OnButtonModAddWord()
{
    // After the insert, the earlier selection is selected again by its row number.
    const int remembered = list_->GetSelectedRow();
    QString typedWord, typedUsage;  // offered again after a duplicate
    for (;;) {
        Word_Editor editor(st_, this);
        // Empty on the first pass; after a duplicate, the editor reopens with what was typed.
        editor.Offer(typedWord, typedUsage);
        if (runDialog(editor) != QDialog::Accepted)
            return;
        // The accepted editor has put the word into st.lexicon.entry; a non-negative index from
        // Find_Word_Ignoring_Case means the word is already present, and the user is then offered
        // another try.
        if (Find_Word_Ignoring_Case(st_, st_.lexicon.entry.word) < 0)
            break;
        typedWord = editor.wordField()->text();
        typedUsage = editor.usageField()->text();
        const BoxAnswer again = st_.showBox({"Your new word is already in the Lexicon.\nDuplicate words are not "
                                             "allowed.\nWould you like to add different word?",
                                             "Problem", BoxIcon::Stop, BoxButtons::YesNo, 0});
        if (again != BoxAnswer::Yes)
            return;
    }
    // Checked after the editor closes: adding is refused once the count plus one reaches
    // kWordSlots, so this path never takes the lexicon beyond kWordSlots − 1 words.
    if (st_.lexicon.wordCount() + 1 >= kWordSlots) {
        problem(st_,
                "Adding this new word will exceed the maximum allowed words in your Lexicon.\nTo add a new word, "
                "you must first delete a word from your Lexicon.",
                BoxIcon::Information);
        return;
    }
    // On success the row is inserted at entry.index as it stands after this call.
    const int rc = Add_User_Word(st_, st_.lexicon.entry.word, st_.lexicon.entry.usage);
    if (rc != 0) {
        reportFailedChange(rc);
        return;
    }
    Insert_Lexicon_Row(st_, *list_, st_.lexicon.entry.index);
    // kTopVisibleRow when nothing was selected before.
    selectRow(remembered < 0 ? kTopVisibleRow : remembered);
    list_->EnsureVisible(st_.lexicon.entry.index);  // the new word comes into view
}

// --- Delete Word -------------------------------------------------------------

void CModification::OnButtonDeleteWord()
{
    int row = list_->GetSelectedRow();
    // GetSelectedRow may return −1; Is_User_Word refuses that and any index outside the word
    // table.
    if (!Is_User_Word(st_, row)) {
        st_.showBox({"Lexicon words cannot be deleted. Only User words may be deleted", "", BoxIcon::None,
                     BoxButtons::Ok, 0});
        list_->setFocus();
        return;
    }
    // The files change first; the row goes only once the word has gone.
    const int rc = Delete_User_Word(st_, row);
    if (rc != 0) {
        reportFailedChange(rc);
        return;
    }
    list_->DeleteItem(row);
    showUserWordButtons(false);
    // Deleting the last row moves the selection up: with 50 rows, deleting row 49 selects the new
    // last row, 48.
    if (row >= list_->GetItemCount())
        row = list_->GetItemCount() - 1;
    selectRow(row);
    list_->setFocus();
}

// --- Change Usage ------------------------------------------------------------

void CModification::OnButtonChangeUsage()
{
    const int row = list_->GetSelectedRow();
    st_.lexicon.entry.index = row;
    if (!Is_User_Word(st_, row)) {
        // Reachable after the selection moved by keyboard to a lexicon word:
        // such a word keeps its usage.
        problem(st_, "Only the usage of a user word can be changed. \nThe usage of a Lexicon word stays as it is.");
        showUserWordButtons(false);
        selectRow(row);
        return;
    }
    // The entry is loaded before the dialog is built, because its constructor reads the word and
    // the usage from it.
    takeUserWordOf(row);
    CChange_Usage dialog(st_, this);
    if (runDialog(dialog) != QDialog::Accepted) {
        // On Cancel the buttons are hidden, and selectRow then shows them again because the row
        // still holds a user word.
        showUserWordButtons(false);
        selectRow(row);
        return;
    }
    showUserWordButtons(false);
    // The new usage exists only in entry.usage until Rewrite_Lexicon stores it; the cell changes
    // only after that succeeds.
    const int rc = Rewrite_Lexicon(st_);
    if (rc != 0) {
        reportFailedChange(rc);
        return;
    }
    list_->SetItemText(row, kUsageColumn, QString::fromStdString(cp1252::toUtf8(st_.lexicon.entry.usage)));
    selectRow(row);
}

// --- Find Word, Help -----------------------------------------------------------

void CModification::OnButtonModFindWord()
{
    // Run_Find_Word selects any match, so the row read back is the match, or the earlier selection
    // after Done.
    Run_Find_Word(st_, this, sheet_.runDialog, *list_);
    const int row = list_->GetSelectedRow();
    if (Is_User_Word(st_, row)) {
        takeUserWordOf(row);
        showUserWordButtons(true);
    } else {
        showUserWordButtons(false);
    }
}

void CModification::OnButtonHelp() { showHelp(kModifyLexiconHelpContext); }

// --- failures -------------------------------------------------------------------

void CModification::reportFailedChange(int code)
{
    problem(st_, "Your change could not be written to the Lexicon files (error " + std::to_string(code) +
                     ").\nThe Lexicon is unchanged and is shown again as it is stored.");
    // reload() reads the lexicon files again and rebuilds the list, so the page shows what is
    // stored.
    reload();
}

void CModification::reload()
{
    // The same loading as OnInitDialog and the same rebuild as OnSetActive, but the selection
    // state is cleared, so Delete and Change Usage stay hidden until a user word is picked.
    endOnFailure(Load_Lexicon(st_));
    endOnFailure(Transfer_Checkmark_Data(st_, 0));
    list_->SetRedraw(false);
    ReDisplayData();
    UpdateListCtrl(st_, *list_);
    list_->SetRedraw(true);
    setUserWordSelected(false);
    showUserWordButtons(false);
    Select_List_Row(*list_, kTopVisibleRow);
}

}  // namespace vx
