#pragma once
// What the word lists of the windows share for the run: which page filled a
// list last, the check-box lock, and the list that last received a click.
namespace vx {

enum ListOwnerPage : int {
    kOwnerNone = 0,
    kOwnerMainWindow = 1,
    kOwnerModifyLexicon = 2,
    kOwnerConfigureSearch = 3,
    kOwnerWordGroups = 4,
};

struct ListCtrlShared {
    int ownerPage = kOwnerNone;  // set by each page when it fills its list
    bool checkBoxLock = false;   // while set, clicks in column 0 are swallowed
    int lastClickedId = 0;       // control id of the list clicked last
    int lastClickedRows = 0;     // its row count at that click
};

}  // namespace vx
