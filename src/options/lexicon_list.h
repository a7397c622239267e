#pragma once
// The lexicon list helpers shared by the pages that list every lexicon word
// (Modify Main Lexicon, Configure for Search): the column set, row filling,
// UpdateListCtrl, row selection and the all-ignored warning.
#include <QColor>
#include <QString>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace vx {

struct ProgramState;
class CXListCtrl;

// The green block that marks user words throughout the program.
inline const QColor kUserWordGreen{155, 255, 165};
inline const QColor kUserWordText{0, 0, 0};

enum LexiconColumn : int { kStatusColumn = 0, kWordColumn = 1, kUsageColumn = 2 };
inline constexpr int kFillBatchRows = 10;

// A user word's state has the user-word bit (4, 5 or 13).
bool Is_User_Word_State(std::uint8_t state);
bool Is_User_Word(const ProgramState& st, int index);

// A lexicon line's word and usage as the lists show them.
QString Shown_Word(std::string_view line);
QString Shown_Usage(std::string_view line);

// Sizes the columns of a list: column c gets sixtyFourths[c]/64 of W (the
// list's width less 2), the last column what is left less 2 pixels. Keep_
// sizes them again whenever the list's width changes.
void Size_List_Columns(CXListCtrl& list, const std::vector<int>& sixtyFourths);
void Keep_Column_Shares(CXListCtrl& list, std::vector<int> sixtyFourths);
// The narrowest width at which each shared column shows its whole caption.
int Width_For_Captions(const CXListCtrl& list, const std::vector<int>& sixtyFourths);

// "Status" (Modify Main Lexicon) or "Ignore" (elsewhere), "Available Words",
// "Usages": with W the list's width less 2, 6/64 W, 14/64 W and the rest less
// 2. Grid lines always; full-row selection when asked. A ticked box of an
// Always Ignore word draws as a red X from the ignore-state array.
void Create_Lexicon_Columns(ProgramState& st, CXListCtrl& list, const QString& firstCaption, bool fullRowSelect);

// Appends every word of the word table, ten rows at a time, with window
// updates locked and a wait cursor: user-word green in the first cell of a
// user word (list owner pages 2, 3 and 4), a box ticked for the check-mark
// bit, then the word and the usage.
void Fill_Lexicon_Rows(ProgramState& st, CXListCtrl& list);

// One row of a list that shows some of the words (a display filter): the
// word's position in the word table and the state its box shows.
struct LexiconRow {
    int index = 0;
    std::uint8_t state = 0;
};
// Appends these rows as Fill_Lexicon_Rows does, each with its own state.
void Fill_Lexicon_Rows(ProgramState& st, CXListCtrl& list, const std::vector<LexiconRow>& rows);

// Inserts the row of word `index` at that row (Add Word): an empty box,
// user-word green on list owner page 2, the word and the usage.
void Insert_Lexicon_Row(ProgramState& st, CXListCtrl& list, int index);

// Sets every row's box, enabling and colour from the ignore-state array.
// When the list's row count differs from the word count, says so first and
// goes on with the rows that exist.
void UpdateListCtrl(ProgramState& st, CXListCtrl& list);

// Enables the list, gives it the focus, selects the row (kTopVisibleRow: the
// top row shown) and scrolls it into view.
inline constexpr int kTopVisibleRow = -1;
void Select_List_Row(CXListCtrl& list, int row);

// Keyboard use of a word list: Enter or Return on the current row calls
// onEnter (as a click on its word does), Space calls onSpace (as a click on
// its box does). Either may be empty; the key then does what it did before.
void Handle_List_Keys(CXListCtrl& list, std::function<void(int row)> onEnter, std::function<void(int row)> onSpace);

// The display name of the active lexicon mode, read again from its file
// (empty when the file cannot be read).
QString Active_Mode_Name(ProgramState& st);

// Warns when the last counted states leave no word to search: all checked,
// all X'd out, or all one or the other.
void All_Ignored_Warning(ProgramState& st);

}  // namespace vx
