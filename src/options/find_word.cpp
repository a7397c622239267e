/*
 * Find Word dialog and its search loop. CFindWord only collects a word: Search copies the field
 * into wordText_ and into the shared lastSearchedWord, then accepts; Done, Escape or the close box
 * reset findResult to kFindNotYet. Run_Find_Word builds a fresh dialog each round, passes the
 * accepted word to Find_In_List, which sets findResult, and repeats until a match or a run that is
 * not accepted. The next dialog reads findResult in OnInitDialog, so after a miss it reopens with
 * the missed word in its status line.
 */
#include "options/find_word.h"

#include "common/program_state.h"
#include "list_ctrl/x_list_ctrl.h"
#include "options/entry_rules.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vx {

CFindWord::CFindWord(ProgramState& st, QWidget* parent) : QDialog(parent), st_(st)
{
    setWindowTitle(QStringLiteral("Find Word"));
    setAccessibleName(QStringLiteral("Find Word"));

    status_ = new QLabel(this);
    status_->setAlignment(Qt::AlignCenter);
    status_->setAccessibleDescription(QStringLiteral("Search status"));
    prompt_ = new QLabel(QStringLiteral("Enter word to find"), this);
        word_ = new QLineEdit(this);
    word_->setAccessibleName(QStringLiteral("Word to find"));
    prompt_->setBuddy(word_);

    search_ = new QPushButton(QStringLiteral("Search"), this);
    search_->setDefault(true);
    search_->setAccessibleName(QStringLiteral("Search"));
    done_ = new QPushButton(QStringLiteral("Done"), this);
    done_->setAccessibleName(QStringLiteral("Done"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(search_);
    buttons->addStretch();
    buttons->addWidget(done_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status_);
    layout->addStretch();
    layout->addWidget(prompt_);
    layout->addWidget(word_);
    layout->addStretch();
    layout->addLayout(buttons);
    resize(340, 190);

    // A colon is allowed here; on every edit the filter lower-cases the text and drops a refused
    // last character.
    connect(word_, &QLineEdit::textChanged, this, [this] { Filter_Word_Field(*word_, true); });
    connect(search_, &QPushButton::clicked, this, [this] { OnSearch(); });
    connect(done_, &QPushButton::clicked, this, [this] { reject(); });
    // Called last, once the prompt and status labels it writes to exist.
    OnInitDialog();
}

void CFindWord::OnInitDialog()
{
    status_->clear();
    // findResult is the outcome of the previous round of Run_Find_Word; after a miss, the word
    // that Search stored is shown.
    if (st_.sheet.findResult == kFindNotFound) {
        prompt_->setText(QStringLiteral("Enter another word to find"));
        status_->setText(QStringLiteral("Your word [") + QString::fromStdString(st_.sheet.lastSearchedWord) +
                         QStringLiteral("] was not found...."));
    } else {
        prompt_->setText(QStringLiteral("Enter word to find"));
    }
    word_->setFocus();
}

void CFindWord::OnSearch()
{
    wordText_ = word_->text();
    st_.sheet.lastSearchedWord = wordText_.toStdString();
    accept();
}

void CFindWord::reject()
{
    st_.sheet.findResult = kFindNotYet;
    QDialog::reject();
}

int Find_In_List(ProgramState& st, CXListCtrl& list, const QString& word)
{
    const QString wanted = word.toLower();
    const int rows = list.GetItemCount();
    for (int row = 0; row < rows; ++row) {
        // Column 1 holds the word and both sides are lower-cased, so "Apple" matches "apple"; the
        // first matching row wins.
        if (list.GetItemText(row, 1).toLower() != wanted)
            continue;
        st.sheet.findResult = kFindFound;
        list.setFocus();
        list.EnsureVisible(row);
        list.SelectRow(row);
        list.ScrollRowToTop(row);
        return row;
    }
    st.sheet.findResult = kFindNotFound;
    return -1;
}

void Run_Find_Word(ProgramState& st, QWidget* parent, const DialogRunner& run, CXListCtrl& list,
                   const std::function<void()>& afterSearch)
{
    for (;;) {
        CFindWord dialog(st, parent);
        if (run(dialog) != QDialog::Accepted)
            return;
        Find_In_List(st, list, dialog.word());
        if (afterSearch)
            afterSearch();
        // A miss leaves findResult at kFindNotFound, so the next dialog opens with the not-found
        // message.
        if (st.sheet.findResult == kFindFound)
            return;
    }
}

}  // namespace vx
