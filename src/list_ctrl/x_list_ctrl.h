#pragma once
// The report-view list of the program's word lists (the main window's
// alternatives, Modify Main Lexicon, Define Word Groups, Configure for Search).
//
// Over a plain table it adds, per cell, a text and background colour and a
// check box with three looks (empty, check mark, red X); rows that draw as
// disabled; a signal when a box is clicked; the check-box lock and the "last
// clicked list" kept in the shared list state; and a hint text in an empty
// list that depends on the page that filled a list last.
//
// Rows and columns count from 0. An operation given a row or column out of
// range does nothing and returns false.
#include "common/list_ctrl_shared.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QTableView>

#include <cstdint>
#include <functional>

namespace vx {

class CXHeaderCtrl;
class CXListModel;

// Check states of a cell.
enum XCheck : int { kNoCheckbox = -1, kUnchecked = 0, kChecked = 1 };

class CXListCtrl : public QTableView {
    Q_OBJECT
public:
    // shared: the state all word lists share for the run (ProgramState::lists).
    // controlId: the id recorded as the last clicked list.
    explicit CXListCtrl(ListCtrlShared& shared, int controlId = 0, QWidget* parent = nullptr);
    ~CXListCtrl() override;

    // The owner page's ignore-state byte of a row; a ticked box draws a red X
    // when the list owner page is 1, 2 or 3 and the byte has both the
    // check-mark bit and the red-X bit. Without a source no red X is drawn.
    using RowStateSource = std::function<std::uint8_t(int row)>;
    void SetRowStateSource(RowStateSource source);
    bool DrawsRedX(int row) const;
    // The look of a cell's ignore-state box in words: "Never Ignore", "Ignore
    // on Expedited Search" or "Always Ignore", with ", user word" for a user
    // word; empty where the box is no ignore-state box. Screen readers get it
    // through the cell's accessible name and description.
    QString BoxStateText(int row, int column) const;

    int GetDlgCtrlID() const { return controlId_; }
    void SetDlgCtrlID(int id) { controlId_ = id; }
    ListCtrlShared& Shared() const { return shared_; }

    // Columns. InsertColumn returns the new column's index or -1.
    int InsertColumn(int column, const QString& heading, Qt::Alignment alignment = Qt::AlignLeft, int width = -1);
    bool DeleteColumn(int column);
    int GetColumnCount() const;
    QString GetColumnHeading(int column) const;
    bool SetColumnWidth(int column, int width);
    int GetColumnWidth(int column) const;  // -1 when out of range

    // Rows. InsertItem accepts row == GetItemCount() to append; it returns the
    // new row's index or -1.
    int InsertItem(int row, const QString& text);
    // Inserts many rows at once (column 0 texts); the fast way to fill a list.
    int InsertItems(int row, const QStringList& texts);
    bool DeleteItem(int row);
    bool DeleteAllItems();
    int GetItemCount() const;

    // Cells.
    bool SetItemText(int row, int column, const QString& text);
    // An invalid QColor stands for the default (the window-text or window
    // colour of the current palette).
    bool SetItemText(int row, int column, const QString& text, const QColor& textColor, const QColor& backColor);
    bool SetItemColors(int row, int column, const QColor& textColor, const QColor& backColor);
    QString GetItemText(int row, int column) const;
    QColor GetItemTextColor(int row, int column) const;  // invalid: default
    QColor GetItemBackColor(int row, int column) const;  // invalid: default

    // Check boxes: -1 no box, 0 empty box, 1 ticked box.
    bool SetCheckbox(int row, int column, int state);
    int GetCheckbox(int row, int column) const;  // -1 also when out of range

    // A disabled row draws its text and check marks in the grey-text colour.
    bool EnableItem(int row, bool enabled);
    bool IsItemEnabled(int row) const;

    // Selection and scrolling.
    bool SelectRow(int row);  // selected and focused, scrolled into view
    int GetSelectedRow() const;  // -1 when none
    bool EnsureVisible(int row);
    bool ScrollRowToTop(int row);
    int GetTopIndex() const;      // first row shown, -1 when empty
    int GetCountPerPage() const;  // rows that fit in the view

    // Options.
    void SetFullRowSelect(bool on);
    bool FullRowSelect() const { return fullRowSelect_; }
    void SetGridLines(bool on) { setShowGrid(on); }
    void SetSingleSelection(bool on);

    // Freezes drawing while a page fills the list (CWnd::SetRedraw).
    void SetRedraw(bool on);

    // The hint written in an empty list for the current list owner page
    // (empty for pages without one).
    QString EmptyListText() const;

    CXListModel* Model() const { return model_; }

signals:
    // A box was toggled by a click (WM_XLISTCTRL_CHECKBOX_CLICKED), sent after
    // the toggle and before the click changes the selection.
    void checkboxClicked(int row, int column);
    // A left click that was not swallowed, sent on its release once the
    // selection reflects the click (NM_CLICK); row and column are -1 outside
    // the rows.
    void listClicked(int row, int column);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The focus frame follows the focus; arriving by keyboard on a list
    // with no current row makes the first row the current one (not selected).
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool validRow(int row) const;
    bool validCell(int row, int column) const;
    void repaintCell(int row, int column);
    void repaintRow(int row);

    ListCtrlShared& shared_;
    int controlId_;
    bool clickPending_ = false;  // a press waits for its release to send listClicked
    int pressedColumn_ = -1;
    CXListModel* model_;
    CXHeaderCtrl* header_;
    RowStateSource rowState_;
    bool fullRowSelect_ = true;
};

}  // namespace vx
