#pragma once
// Modify Main Lexicon: every lexicon word with its usage and its ignore state
// in the active lexicon mode. Add Word makes a user word, Delete Word removes
// one, Change Usage gives one a new usage and Find Word selects a word. Words
// that came with the lexicon are read-only here.
#include "options/options_page.h"

class QLabel;
class QPushButton;

namespace vx {

class CXListCtrl;

inline constexpr int kModifyLexiconHelpContext = 180;

enum ModificationControl : int {
    kIdWordList = 1004,
    kIdModeName = 1020,
    kIdAddWord = 1045,
    kIdDeleteWord = 1047,
    kIdChangeUsage = 1048,
    kIdModHelp = 1049,
    kIdModFindWord = 1053,
};

class CModification : public OptionsPage {
    Q_OBJECT
public:
    CModification(ProgramState& st, COptions& sheet);

    void OnInitDialog() override;
    void OnSetActive() override;
    int HelpContext() const override { return kModifyLexiconHelpContext; }
    void OnKillActive() override;

    void OnButtonModAddWord();
    void OnButtonModFindWord();
    void OnButtonDeleteWord();
    void OnButtonChangeUsage();
    void OnButtonHelp();
    void OnClickListctrlModDictDisplay(int row, int column);
    // The tool tip text of Delete Word and Change Usage (empty unless a user
    // word was selected by a click).
    QString OnToolTipNotify(int controlId) const;

    CXListCtrl* list() const { return list_; }
    QLabel* modeName() const { return modeName_; }
    QPushButton* findButton() const { return find_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* deleteButton() const { return delete_; }
    QPushButton* changeButton() const { return change_; }
    QPushButton* helpButton() const { return help_; }
    bool userWordSelected() const { return userWordSelected_; }

private:
    void ReDisplayData();
    void showModeName();
    void showUserWordButtons(bool show);
    void takeUserWordOf(int row);
    void selectRow(int row);
    void setUserWordSelected(bool selected);
    // A change that did not reach the files: says so and shows the lexicon
    // again as the files hold it, so that rows, words and states stay aligned.
    void reportFailedChange(int code);
    void reload();

    CXListCtrl* list_;
    QLabel* modeName_;
    QPushButton* find_;
    QPushButton* add_;
    QPushButton* delete_;
    QPushButton* change_;
    QPushButton* help_;
    bool userWordSelected_ = false;
};

}  // namespace vx
