#pragma once
// Find Word: the dialog that asks for a word, the exact-word search in a
// lexicon list, and the loop the lexicon pages run with both.
#include "options/options_page.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vx {

struct ProgramState;
class CXListCtrl;

class CFindWord : public QDialog {
    Q_OBJECT
public:
    CFindWord(ProgramState& st, QWidget* parent = nullptr);

    QLabel* statusLine() const { return status_; }
    QLabel* prompt() const { return prompt_; }
    QLineEdit* wordField() const { return word_; }
    QPushButton* searchButton() const { return search_; }
    QPushButton* doneButton() const { return done_; }

    // The word of the last Search (UTF-8, lower case).
    const QString& word() const { return wordText_; }

    void OnSearch();
    // Done, Escape and the close box: no search is pending any more.
    void reject() override;

private:
    void OnInitDialog();

    ProgramState& st_;
    QLabel* status_;
    QLabel* prompt_;
    QLineEdit* word_;
    QPushButton* search_;
    QPushButton* done_;
    QString wordText_;
};

// Looks for the row whose word (column 1) equals the word exactly, ignoring
// case. Found: the row is selected, focused and scrolled to the top of the
// list, and the search result becomes 1. Not found: the result becomes 0 and
// the selection stays. Returns the row or -1.
int Find_In_List(ProgramState& st, CXListCtrl& list, const QString& word);

// The loop of a page's Find Word button: open the dialog; on Search look for
// the word in the list and call afterSearch (may be empty); stop once the
// word was found or the user pressed Done.
void Run_Find_Word(ProgramState& st, QWidget* parent, const DialogRunner& run, CXListCtrl& list,
                   const std::function<void()>& afterSearch = {});

}  // namespace vx
