#pragma once
// Define Word Groups: the user picks a key word in the word list, sees its
// group (the alternatives offered when the word is found), adds words by
// ticking "Add" in the word list and removes them by ticking "Remove" in the
// group list. Only the key word's own group record changes; each change is
// written to the group lexicon file at once.
#include "options/options_page.h"

#include <string>
#include <vector>

class QListWidget;
class QPushButton;

namespace vx {

class CXListCtrl;

inline constexpr int kWordGroupsHelpContext = 230;

enum SetWordGroupsControl : int {
    kIdGroupsWordList = 1062,
    kIdGroupsFindWord = 1063,
    kIdGroupsHelp = 1066,
    kIdGroupList = 1076,
    kIdKeyWord = 1083,
};

class CSet_Word_Groups : public OptionsPage {
    Q_OBJECT
public:
    CSet_Word_Groups(ProgramState& st, COptions& sheet);

    void OnInitDialog() override;
    void OnSetActive() override;
    int HelpContext() const override { return kWordGroupsHelpContext; }

    void OnClickSetWordGroups(int row, int column);
    void OnClickWordGroup(int row, int column);
    // A box of the word list ("Add") or of the group list ("Remove") was
    // clicked; the control has already toggled it.
    void OnCheckbox(CXListCtrl& list, int row, int column);
    void OnButtonSwgFindWord();
    void OnButtonHelp();

    CXListCtrl* wordList() const { return words_; }
    CXListCtrl* groupList() const { return group_; }
    QListWidget* keyWordBox() const { return keyBox_; }
    QPushButton* findButton() const { return find_; }
    QPushButton* helpButton() const { return help_; }
    int keyWord() const { return key_; }
    int memberCount() const { return memberCount_; }

private:
    void REDisplayData();
    void fillWordList();
    void showGroup(int key);
    void refillGroupList();
    void focusWordRow(int row);
    void toggleBox(CXListCtrl& list, int row);
    void onAdd(int row);
    void onRemove(int row);
    void untickAdded();
    void saveGroups();
    void problem(const char* text);

    CXListCtrl* words_;
    CXListCtrl* group_;
    QListWidget* keyBox_;
    QPushButton* find_;
    QPushButton* help_;

    int key_ = 0;
    std::string keyText_;  // the key word as its group record holds it (cp1252)
    int memberCount_ = 0;
    int groupRowsShown_ = 0;
    bool groupShown_ = false;
    std::vector<int> tickedAdds_;  // word list rows ticked and accepted since the key word was chosen
};

}  // namespace vx
