/*
 * Shared machinery of the lexicon word lists: three columns (box, word, usage) kept at fixed 64ths
 * of the width, rows filled from the lexicon lines and the ignore-state bytes, a refresh from
 * those bytes, and keyboard handling. In a full list, row r stands for word index r: the row-state
 * source, UpdateListCtrl and Insert_Lexicon_Row all index st.ignore.bytes or st.lexicon.lines by
 * row number. Two QObject helpers, parented to the list so that they are deleted with it, watch
 * events: one resizes the columns, the other maps Enter, Return and Space to callbacks. The owner
 * page in st.lists decides whether user words are painted green.
 */
#include "options/lexicon_list.h"

#include "common/program_state.h"
#include "list_ctrl/x_list_ctrl.h"
#include "options/mode_name.h"
#include "platform/codepage.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace vx {
namespace {

// Shows the wait cursor while it lives.
struct WaitCursor {
    // Qt stacks override cursors; the destructor removes the one pushed here, including when the
    // scope is left by an exception.
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};

bool Owner_Marks_User_Words(const ProgramState& st)
{
    const int owner = st.lists.ownerPage;
    // Only these owner pages mark user words; other lists show them like lexicon words.
    return owner == kOwnerModifyLexicon || owner == kOwnerConfigureSearch || owner == kOwnerWordGroups;
}

void Paint_User_Word(CXListCtrl& list, int row)
{
    // Empty text in the user-word colours, so the green fills the status cell; the box is set
    // separately.
    list.SetItemText(row, kStatusColumn, QString(), kUserWordText, kUserWordGreen);
}

void Fill_Row(ProgramState& st, CXListCtrl& list, int row, const LexiconRow& word)
{
    const std::string& line = st.lexicon.lines[static_cast<size_t>(word.index)];
    const std::uint8_t state = word.state;
    // A line that begins with a space gets no box and no colour, only its word and its usage.
    if (line.empty() || line.front() != ' ') {
        if (Is_User_Word_State(state) && Owner_Marks_User_Words(st))
            Paint_User_Word(list, row);
        list.SetCheckbox(row, kStatusColumn, (state & kCheckBit) ? kChecked : kUnchecked);
    }
    list.SetItemText(row, kWordColumn, Shown_Word(line));
    list.SetItemText(row, kUsageColumn, Shown_Usage(line));
}

}  // namespace

bool Is_User_Word_State(std::uint8_t state) { return (state & kUserBit) != 0; }

bool Is_User_Word(const ProgramState& st, int index)
{
    return index >= 0 && index < st.lexicon.wordCount() &&
           Is_User_Word_State(st.ignore.bytes[static_cast<size_t>(index)]);
}

QString Shown_Word(std::string_view line) { return QString::fromStdString(cp1252::toUtf8(Line_Word(line))); }

QString Shown_Usage(std::string_view line) { return QString::fromStdString(cp1252::toUtf8(Line_Usage(line))); }

void Size_List_Columns(CXListCtrl& list, const std::vector<int>& sixtyFourths)
{
    // W is the viewport width less 2, floored at 0. With W = 640 and shares {6, 14}, column 0 gets
    // 60, column 1 gets 140 and the last column 640 − 200 − 2 = 438.
    const int width = std::max(0, list.viewport()->width() - 2);
    int used = 0;
    for (size_t c = 0; c < sixtyFourths.size(); ++c) {
        const int w = width * sixtyFourths[c] / 64;
        list.SetColumnWidth(static_cast<int>(c), w);
        used += w;
    }
    // The last column is the one after the shared ones, so the vector holds one entry fewer than
    // the list has columns.
    list.SetColumnWidth(static_cast<int>(sixtyFourths.size()), std::max(0, width - used - 2));
}

int Width_For_Captions(const CXListCtrl& list, const std::vector<int>& sixtyFourths)
{
    const QHeaderView* header = list.horizontalHeader();
    int width = 0;
    for (size_t c = 0; c < sixtyFourths.size(); ++c) {
        const int share = sixtyFourths[c];
        // Inverts w = W * share / 64, rounding up: a caption hint of 50 px at share 6 needs W =
        // (3200 + 5) / 6 = 534. A share of 0 is skipped, so there is no division by zero.
        if (share > 0)
            width = std::max(width, (header->sectionSizeHint(static_cast<int>(c)) * 64 + share - 1) / share);
    }
    // Adds back the 2 px taken from W, the frame on both sides and a vertical scroll bar, which
    // together make the widget wider than its viewport.
    return width + 2 + 2 * list.frameWidth() + list.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

namespace {

// Keeps a list's columns in their shares of its width as it is laid out.
class ColumnSizer : public QObject {
public:
    ColumnSizer(CXListCtrl& list, std::vector<int> shares) : QObject(&list), list_(list), shares_(std::move(shares))
    {
        // The viewport is watched because Size_List_Columns divides the viewport's width.
        list.viewport()->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && watched == list_.viewport())
            Size_List_Columns(list_, shares_);
        return false;
    }

private:
    CXListCtrl& list_;
    std::vector<int> shares_;
};

}  // namespace

void Keep_Column_Shares(CXListCtrl& list, std::vector<int> sixtyFourths)
{
    // The list is never made so narrow that a column's share cuts its caption.
    list.setMinimumWidth(std::max(list.minimumWidth(), Width_For_Captions(list, sixtyFourths)));
    Size_List_Columns(list, sixtyFourths);
    // Parented to the list, so it lives exactly as long as the list; it keeps the shares for later
    // resizes.
    new ColumnSizer(list, std::move(sixtyFourths));
}

void Create_Lexicon_Columns(ProgramState& st, CXListCtrl& list, const QString& firstCaption, bool fullRowSelect)
{
    list.InsertColumn(kStatusColumn, firstCaption, Qt::AlignLeft);
    list.InsertColumn(kWordColumn, QStringLiteral("Available Words"), Qt::AlignLeft);
    list.InsertColumn(kUsageColumn, QStringLiteral("Usages"), Qt::AlignLeft);
    // Two shares for three columns: the usage column takes the remainder.
    Keep_Column_Shares(list, {6, 14});
    list.SetFullRowSelect(fullRowSelect);
    list.SetGridLines(true);
    // Captures st by reference, so the ProgramState must outlive the list; rows beyond the ignore
    // array read as state 0.
    list.SetRowStateSource([&st](int row) {
        return row >= 0 && row < kIgnoreArraySize ? st.ignore.bytes[static_cast<size_t>(row)] : std::uint8_t(0);
    });
}

void Fill_Lexicon_Rows(ProgramState& st, CXListCtrl& list)
{
    // Every word in table order, each with the state byte it has now.
    std::vector<LexiconRow> rows(st.lexicon.wordCount());
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = {static_cast<int>(i), st.ignore.bytes[i]};
    Fill_Lexicon_Rows(st, list, rows);
}

void Fill_Lexicon_Rows(ProgramState& st, CXListCtrl& list, const std::vector<LexiconRow>& words)
{
    WaitCursor wait;
    list.SetRedraw(false);
    const int count = static_cast<int>(words.size());
    // Rows go in kFillBatchRows at a time, appended after any rows already present; 25 words make
    // batches of 10, 10 and 5.
    for (int batch = 0; batch < count; batch += kFillBatchRows) {
        const int rows = std::min(kFillBatchRows, count - batch);
        const int at = list.GetItemCount();
        list.InsertItems(at, QStringList(rows, QString()));
        for (int i = 0; i < rows; ++i)
            Fill_Row(st, list, at + i, words[static_cast<size_t>(batch + i)]);
    }
    list.SetRedraw(true);
}

void Insert_Lexicon_Row(ProgramState& st, CXListCtrl& list, int index)
{
    // Returns without change for an index outside the word table and when InsertItem reports a
    // negative row.
    if (index < 0 || index >= st.lexicon.wordCount() || list.InsertItem(index, QString()) < 0)
        return;
    // Unlike Fill_Row, only Modify Main Lexicon paints the row here, and the box always starts
    // empty.
    if (st.lists.ownerPage == kOwnerModifyLexicon)
        Paint_User_Word(list, index);
    list.SetCheckbox(index, kStatusColumn, kUnchecked);
    const std::string& line = st.lexicon.lines[static_cast<size_t>(index)];
    list.SetItemText(index, kWordColumn, Shown_Word(line));
    list.SetItemText(index, kUsageColumn, Shown_Usage(line));
}

void UpdateListCtrl(ProgramState& st, CXListCtrl& list)
{
    const int words = st.lexicon.wordCount();
    // The message is shown, yet the refresh still runs over the smaller of the two counts.
    if (list.GetItemCount() != words)
        st.showBox({"***UpdateListCtrl()*** Counts don't match. System will crash if you proceed.*** Contact "
                    "Tavilon Software",
                    "", BoxIcon::None, BoxButtons::Ok, 0});
    list.SetRedraw(false);
    const int rows = std::min(words, list.GetItemCount());
    for (int row = 0; row < rows; ++row) {
        const std::uint8_t state = st.ignore.bytes[static_cast<size_t>(row)];
        // A state with neither the check bit nor the red-X bit is reset to an empty, enabled box;
        // a red-X state keeps the box and enabling it already has.
        if (!(state & kCheckBit) && !(state & kRedXBit)) {
            list.SetCheckbox(row, kStatusColumn, kUnchecked);
            list.EnableItem(row, true);
        }
        if (state & kCheckBit)
            list.SetCheckbox(row, kStatusColumn, kChecked);
        // Green is added whatever the owner page, and nothing here removes it.
        if (Is_User_Word_State(state))
            Paint_User_Word(list, row);
    }
    list.SetRedraw(true);
}

void Select_List_Row(CXListCtrl& list, int row)
{
    list.setEnabled(true);
    list.setFocus();
    // kTopVisibleRow is replaced by the first row scrolled into view, so the selection lands where
    // the user is looking.
    if (row == kTopVisibleRow)
        row = list.GetTopIndex();
    list.SelectRow(row);
    list.EnsureVisible(row);
}

namespace {

class ListKeys : public QObject {
public:
    ListKeys(CXListCtrl& list, std::function<void(int)> onEnter, std::function<void(int)> onSpace)
        : QObject(&list), list_(list), onEnter_(std::move(onEnter)), onSpace_(std::move(onSpace))
    {
        list.installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &list_ || event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int row = list_.currentIndex().isValid() ? list_.currentIndex().row() : -1;
        // noAction_ is never assigned, so any other key selects an empty function and passes
        // through.
        const auto& action = (key == Qt::Key_Return || key == Qt::Key_Enter) ? onEnter_
                             : key == Qt::Key_Space                        ? onSpace_
                                                                           : noAction_;
        // Without a current row or a callback for the key, the list handles the key in its usual
        // way.
        if (!action || row < 0)
            return false;
        action(row);
        // Consuming the event keeps the list's own handling of the key from running as well.
        return true;
    }

private:
    CXListCtrl& list_;
    std::function<void(int)> onEnter_, onSpace_, noAction_;
};

}  // namespace

void Handle_List_Keys(CXListCtrl& list, std::function<void(int row)> onEnter, std::function<void(int row)> onSpace)
{
    new ListKeys(list, std::move(onEnter), std::move(onSpace));
}

QString Active_Mode_Name(ProgramState& st)
{
    // Mode names are stored in cp1252 and converted to UTF-8 for display.
    return QString::fromStdString(cp1252::toUtf8(Read_Active_Mode_Name(st)));
}

void All_Ignored_Warning(ProgramState& st)
{
    const int words = st.lexicon.wordCount();
    const int checked = st.ignore.expeditedCount;
    const int crossed = st.ignore.alwaysCount;
    const char* text = nullptr;
    // The tests run in order: all checked, all crossed, then both together. With 100 words, counts
    // of 60 and 40 pick the third message, and 100 and 0 the first.
    if (checked == words)
        text = "All words have been checked. No words will be processed in your document with Expedited Search "
               "option.";
    else if (crossed == words)
        text = "All words have been X'd out. No words will be processed in your document?";
    else if (checked + crossed == words)
        text = "All words have been checked or X'd out. No words will be processed in your document with "
               "Expedited Search option.";
    if (text)
        st.showBox({text, "", BoxIcon::None, BoxButtons::Ok, 0});
}

}  // namespace vx
