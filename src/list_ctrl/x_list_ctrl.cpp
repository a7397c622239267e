/*
 * Puts a Qt table view over CXListModel and draws every cell through a local delegate: colours, a
 * check box with an empty, ticked or red-X look, and a keyboard focus frame around the current
 * row. Public calls check their row and column, change the model's cells, then call cellChanged or
 * rowChanged so the view repaints. Red X looks and spoken box descriptions come from the row-state
 * callback together with the owner page in the shared list state. Mouse presses toggle boxes and
 * record the last clicked list in that shared state, and the click signal waits for the release.
 */
#include "list_ctrl/x_list_ctrl.h"

#include "common/ignore_states.h"
#include "list_ctrl/x_header_ctrl.h"
#include "list_ctrl/x_list_model.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QFocusEvent>
#include <QStyledItemDelegate>

#include <algorithm>

namespace vx {

namespace {

constexpr int kCellMargin = 4;
constexpr int kBoxSize = 13;
const QColor kRedX(220, 0, 0);

// Draws every cell: background, the box with its look, and the text.
class CXCellDelegate : public QStyledItemDelegate {
public:
    explicit CXCellDelegate(CXListCtrl* list) : QStyledItemDelegate(list), list_(list) {}

    // Selection colours cover a cell only in column 0 unless full-row select is on. A disabled
    // row's text turns grey even when it is selected, because that override comes after the
    // selection colours.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int row = index.row();
        const int column = index.column();
        const XListCell& c = list_->Model()->cell(row, column);
        const bool rowEnabled = list_->IsItemEnabled(row);
        const bool selected = (option.state & QStyle::State_Selected) && (list_->FullRowSelect() || column == 0);
        const QPalette::ColorGroup group =
            (option.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
        const QPalette& pal = option.palette;

        painter->save();
        QColor back = c.backColor.isValid() ? c.backColor : pal.color(group, QPalette::Base);
        QColor fore = c.textColor.isValid() ? c.textColor : pal.color(group, QPalette::Text);
        if (selected) {
            back = pal.color(group, QPalette::Highlight);
            fore = pal.color(group, QPalette::HighlightedText);
        }
        if (!rowEnabled)
            fore = pal.color(QPalette::Disabled, QPalette::Text);
        painter->fillRect(option.rect, back);

        QRect textRect = option.rect.adjusted(kCellMargin, 0, -kCellMargin, 0);
        if (c.check >= 0) {
            // The box is at most kBoxSize and shrinks to leave 2 pixels above and below. For
            // example, a 22-pixel row gets a 13-pixel box with top offset 4, and a 14-pixel row
            // gets a 10-pixel box.
            const int size = std::min(kBoxSize, option.rect.height() - 4);
            const int top = option.rect.top() + (option.rect.height() - size) / 2;
            int left = option.rect.left() + kCellMargin;
            // A cell with a box but no text centres the box horizontally in the cell instead of
            // placing it at the left margin.
            if (c.text.isEmpty())
                left = option.rect.left() + (option.rect.width() - size) / 2;
            const QRect box(left, top, size, size);
            drawBox(painter, pal, box);
            if (c.check == 1) {
                if (list_->DrawsRedX(row))
                    drawRedX(painter, box);
                else
                    drawCheckMark(painter, box, rowEnabled ? pal.color(QPalette::Active, QPalette::Text) : fore);
            }
            // box.right() is the box's last pixel column, so the text starts one pixel after it
            // plus kCellMargin.
            textRect.setLeft(box.right() + 1 + kCellMargin);
        }
        if (!c.text.isEmpty()) {
            const Qt::Alignment horizontal = list_->Model()->column(column).alignment & Qt::AlignHorizontal_Mask;
            painter->setPen(fore);
            painter->setFont(option.font);
            const QString shown = option.fontMetrics.elidedText(c.text, Qt::ElideRight, textRect.width());
            painter->drawText(textRect, int(horizontal | Qt::AlignVCenter | Qt::TextSingleLine), shown);
        }
        drawFocusFrame(painter, option, index, selected ? fore : pal.color(group, QPalette::Highlight));
        painter->restore();
    }

    // The keyboard's row, while the list has the focus: a frame around the
    // whole row, drawn cell by cell.
    void drawFocusFrame(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                        const QColor& colour) const
    {
        // Only the current row is framed, and only while the list has the focus. focusInEvent and
        // focusOutEvent repaint so the frame appears and disappears.
        if (!list_->hasFocus() || index.row() != list_->currentIndex().row())
            return;
        const QRect r = option.rect.adjusted(0, 0, -1, -1);
        QPen pen(colour, 1, Qt::DotLine);
        painter->setPen(pen);
        painter->drawLine(r.topLeft(), r.topRight());
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        // Top and bottom edges are drawn in every cell, the left edge only in the first column and
        // the right edge only in the last. Together the cells form one rectangle around the row.
        if (index.column() == 0)
            painter->drawLine(r.topLeft(), r.bottomLeft());
        if (index.column() == index.model()->columnCount() - 1)
            painter->drawLine(r.topRight(), r.bottomRight());
    }

    // Boxes change only through the control's own click handling.
    bool editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&, const QModelIndex&) override
    {
        // Returning false means no click or key reaches the model through the delegate, so
        // mousePressEvent is the only place a box toggles.
        return false;
    }

private:
    static void drawBox(QPainter* p, const QPalette& pal, const QRect& box)
    {
        // A small sunken box: dark upper-left edges, light lower-right.
        p->fillRect(box, pal.color(QPalette::Active, QPalette::Base));
        p->setPen(pal.color(QPalette::Dark));
        p->drawLine(box.topLeft(), box.topRight());
        p->drawLine(box.topLeft(), box.bottomLeft());
        p->setPen(pal.color(QPalette::Midlight));
        p->drawLine(box.bottomLeft(), box.bottomRight());
        p->drawLine(box.topRight(), box.bottomRight());
    }

    static void drawCheckMark(QPainter* p, const QRect& box, const QColor& colour)
    {
        // Insetting by 2.5 keeps the 2-pixel round-capped strokes inside the sunken edges.
        const QRectF r = QRectF(box).adjusted(2.5, 2.5, -2.5, -2.5);
        QPainterPath mark;
        mark.moveTo(r.left(), r.top() + r.height() * 0.55);
        mark.lineTo(r.left() + r.width() * 0.38, r.bottom());
        mark.lineTo(r.right(), r.top());
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(colour, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p->drawPath(mark);
    }

    static void drawRedX(QPainter* p, const QRect& box)
    {
        const QRectF r = QRectF(box).adjusted(2.5, 2.5, -2.5, -2.5);
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(kRedX, 2.0, Qt::SolidLine, Qt::RoundCap));
        p->drawLine(r.topLeft(), r.bottomRight());
        p->drawLine(r.bottomLeft(), r.topRight());
    }

    CXListCtrl* list_;
};

}  // namespace

// Rows get a fixed height of the font height plus 6 pixels. This height is also what
// GetCountPerPage divides by.
CXListCtrl::CXListCtrl(ListCtrlShared& shared, int controlId, QWidget* parent)
    : QTableView(parent), shared_(shared), controlId_(controlId), model_(new CXListModel(this)),
      header_(new CXHeaderCtrl(this))
{
    setModel(model_);
    setHorizontalHeader(header_);
    setItemDelegate(new CXCellDelegate(this));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    SetSingleSelection(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setWordWrap(false);
    setShowGrid(false);
    setTabKeyNavigation(false);
    setAccessibleName(QStringLiteral("Word list"));
    // Hands the model a callback so screen readers receive BoxStateText for cells that have a box.
    model_->boxDescription = [this](int row, int column) { return BoxStateText(row, column); };
}

CXListCtrl::~CXListCtrl() = default;

void CXListCtrl::SetRowStateSource(RowStateSource source)
{
    rowState_ = std::move(source);
    // The row states change which boxes show a red X, so the whole viewport is repainted.
    viewport()->update();
}

bool CXListCtrl::DrawsRedX(int row) const
{
    const int owner = shared_.ownerPage;
    // A red X is possible only with a row-state source, an owner page between kOwnerMainWindow and
    // kOwnerConfigureSearch, and a valid row. The row's state byte must then carry both kCheckBit
    // and kRedXBit.
    if (!rowState_ || owner < kOwnerMainWindow || owner > kOwnerConfigureSearch || !validRow(row))
        return false;
    const std::uint8_t state = rowState_(row);
    return (state & kCheckBit) && (state & kRedXBit);
}

QString CXListCtrl::BoxStateText(int row, int column) const
{
    const int owner = shared_.ownerPage;
    if (!rowState_ || owner < kOwnerMainWindow || owner > kOwnerConfigureSearch || !validCell(row, column))
        return {};
    const int check = model_->cell(row, column).check;
    if (check < 0)
        return {};
    // An empty box reads "Never Ignore". A ticked box reads "Always Ignore" when it draws a red X
    // and "Ignore on Expedited Search" otherwise.
    QString text = check == kUnchecked ? QStringLiteral("Never Ignore")
                   : DrawsRedX(row)    ? QStringLiteral("Always Ignore")
                                       : QStringLiteral("Ignore on Expedited Search");
    if (rowState_(row) & kUserBit)
        text += QStringLiteral(", user word");
    return text;
}

// --- columns ---------------------------------------------------------------

int CXListCtrl::InsertColumn(int column, const QString& heading, Qt::Alignment alignment, int width)
{
    // Only the horizontal part of the alignment is stored. The model rejects an index outside 0 to
    // GetColumnCount(), where the upper end appends.
    if (!model_->insertColumnAt(column, XListColumn{heading, alignment & Qt::AlignHorizontal_Mask}))
        return -1;
    // A negative width leaves the header's default section width.
    if (width >= 0)
        setColumnWidth(column, width);
    return column;
}

bool CXListCtrl::DeleteColumn(int column) { return model_->removeColumnAt(column); }

int CXListCtrl::GetColumnCount() const { return model_->columnCount(); }

QString CXListCtrl::GetColumnHeading(int column) const
{
    return column >= 0 && column < GetColumnCount() ? model_->column(column).heading : QString();
}

bool CXListCtrl::SetColumnWidth(int column, int width)
{
    if (column < 0 || column >= GetColumnCount() || width < 0)
        return false;
    setColumnWidth(column, width);
    return true;
}

int CXListCtrl::GetColumnWidth(int column) const
{
    return column >= 0 && column < GetColumnCount() ? columnWidth(column) : -1;
}

// --- rows ------------------------------------------------------------------

bool CXListCtrl::validRow(int row) const { return row >= 0 && row < model_->rowCount() && GetColumnCount() > 0; }

bool CXListCtrl::validCell(int row, int column) const
{
    return validRow(row) && column >= 0 && column < GetColumnCount();
}

int CXListCtrl::InsertItem(int row, const QString& text) { return InsertItems(row, QStringList{text}); }

int CXListCtrl::InsertItems(int row, const QStringList& texts)
{
    // A row holds one record per column: without columns there is nowhere to
    // keep its text.
    if (GetColumnCount() == 0 || !model_->insertRowsAt(row, texts))
        return -1;
    // The model rejects an empty list or a row outside 0 to GetItemCount(). On success the texts
    // occupy rows row to row + texts.size() - 1.
    return row;
}

bool CXListCtrl::DeleteItem(int row) { return model_->removeRowAt(row); }

bool CXListCtrl::DeleteAllItems()
{
    // Clearing an already empty list is not an error, so this always returns true.
    model_->clearRows();
    return true;
}

int CXListCtrl::GetItemCount() const { return model_->rowCount(); }

// --- cells -----------------------------------------------------------------

void CXListCtrl::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    // NoUpdate makes row 0 current without selecting it. The focus frame then has a row to mark.
    if (!currentIndex().isValid() && model_->rowCount() > 0)
        selectionModel()->setCurrentIndex(model_->index(0, 0), QItemSelectionModel::NoUpdate);
    viewport()->update();
}

void CXListCtrl::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    viewport()->update();
}

// The cell's fields are changed in place, so the view repaints only when the model emits
// dataChanged for that index.
void CXListCtrl::repaintCell(int row, int column) { model_->cellChanged(row, column); }

void CXListCtrl::repaintRow(int row) { model_->rowChanged(row); }

bool CXListCtrl::SetItemText(int row, int column, const QString& text)
{
    if (!validCell(row, column))
        return false;
    model_->cell(row, column).text = text;
    repaintCell(row, column);
    return true;
}

bool CXListCtrl::SetItemText(int row, int column, const QString& text, const QColor& textColor, const QColor& backColor)
{
    if (!validCell(row, column))
        return false;
    XListCell& c = model_->cell(row, column);
    c.text = text;
    c.textColor = textColor;
    c.backColor = backColor;
    repaintCell(row, column);
    return true;
}

bool CXListCtrl::SetItemColors(int row, int column, const QColor& textColor, const QColor& backColor)
{
    if (!validCell(row, column))
        return false;
    XListCell& c = model_->cell(row, column);
    c.textColor = textColor;
    c.backColor = backColor;
    repaintCell(row, column);
    return true;
}

QString CXListCtrl::GetItemText(int row, int column) const
{
    return validCell(row, column) ? model_->cell(row, column).text : QString();
}

QColor CXListCtrl::GetItemTextColor(int row, int column) const
{
    return validCell(row, column) ? model_->cell(row, column).textColor : QColor();
}

QColor CXListCtrl::GetItemBackColor(int row, int column) const
{
    return validCell(row, column) ? model_->cell(row, column).backColor : QColor();
}

bool CXListCtrl::SetCheckbox(int row, int column, int state)
{
    // Only -1, 0 and 1 are accepted. Any other state returns false and leaves the cell unchanged.
    if (!validCell(row, column) || state < kNoCheckbox || state > kChecked)
        return false;
    model_->cell(row, column).check = state;
    repaintCell(row, column);
    return true;
}

int CXListCtrl::GetCheckbox(int row, int column) const
{
    return validCell(row, column) ? model_->cell(row, column).check : kNoCheckbox;
}

bool CXListCtrl::EnableItem(int row, bool enabled)
{
    if (!validRow(row))
        return false;
    // A row's enabled flag is kept in its column-0 cell. The whole row is repainted because every
    // cell's text colour depends on it.
    model_->cell(row, 0).enabled = enabled;
    repaintRow(row);
    return true;
}

bool CXListCtrl::IsItemEnabled(int row) const { return validRow(row) && model_->cell(row, 0).enabled; }

// --- selection and scrolling -----------------------------------------------

bool CXListCtrl::SelectRow(int row)
{
    if (!validRow(row))
        return false;
    const QModelIndex index = model_->index(row, 0);
    // Rows makes the selection span every column. ClearAndSelect drops any earlier selection, even
    // in extended selection mode.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index, QAbstractItemView::EnsureVisible);
    return true;
}

int CXListCtrl::GetSelectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    if (rows.isEmpty())
        return -1;
    // selectedRows is not guaranteed to be in row order, so the smallest index is searched for.
    // For example, rows 7 and 3 selected give 3.
    int first = rows.front().row();
    for (const QModelIndex& i : rows)
        first = std::min(first, i.row());
    return first;
}

bool CXListCtrl::EnsureVisible(int row)
{
    if (!validRow(row))
        return false;
    scrollTo(model_->index(row, 0), QAbstractItemView::EnsureVisible);
    return true;
}

bool CXListCtrl::ScrollRowToTop(int row)
{
    if (!validRow(row))
        return false;
    // The view cannot scroll past its last page; the scroll bar's maximum
    // keeps the last rows at the bottom as a list view does.
    verticalScrollBar()->setValue(std::min(row, verticalScrollBar()->maximum()));
    return true;
}

int CXListCtrl::GetTopIndex() const
{
    if (GetItemCount() == 0)
        return -1;
    // rowAt(0) asks for the row under the top pixel of the viewport. The -1 it returns when no row
    // lies there is mapped to 0.
    const int row = rowAt(0);
    return row < 0 ? 0 : row;
}

int CXListCtrl::GetCountPerPage() const
{
    const int rowHeight = std::max(1, verticalHeader()->defaultSectionSize());
    // A partly visible row is not counted, and the result is never below 1. For example, a
    // 205-pixel viewport with 20-pixel rows gives 10.
    return std::max(1, viewport()->height() / rowHeight);
}

// --- options ---------------------------------------------------------------

void CXListCtrl::SetFullRowSelect(bool on)
{
    fullRowSelect_ = on;
    // Only painting reads this flag, so a repaint applies it.
    viewport()->update();
}

void CXListCtrl::SetSingleSelection(bool on)
{
    // Turning single selection off gives extended selection, which is driven by Shift and Ctrl.
    setSelectionMode(on ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection);
}

void CXListCtrl::SetRedraw(bool on)
{
    setUpdatesEnabled(on);
    // Re-enabling updates repaints the viewport so that changes made while drawing was frozen
    // appear.
    if (on)
        viewport()->update();
}

QString CXListCtrl::EmptyListText() const
{
    // Only the Configure for Search and Word Groups owner pages have a hint. Every other page gets
    // an empty string, and paintEvent then draws nothing.
    switch (shared_.ownerPage) {
    case kOwnerConfigureSearch: return QStringLiteral("No Words are available for this Display type.");
    case kOwnerWordGroups: return QStringLiteral("Select an Alternative Word to display its group here.");
    default: return {};
    }
}

// --- events ----------------------------------------------------------------

void CXListCtrl::mousePressEvent(QMouseEvent* event)
{
    // Buttons other than the left one get the table's default handling and never touch the boxes,
    // the shared state or the click signals.
    if (event->button() != Qt::LeftButton) {
        QTableView::mousePressEvent(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    const QModelIndex index = indexAt(point);
    const int row = index.isValid() ? index.row() : -1;
    // Every left press records this list and its row count in the shared state, even a press
    // outside the rows.
    shared_.lastClickedId = controlId_;
    shared_.lastClickedRows = GetItemCount();

    int column = -1;
    if (row >= 0) {
        column = index.column();
        // While the check-box lock is set, a press on column 0 is swallowed whole: no toggle, no
        // selection change and no listClicked.
        if (shared_.checkBoxLock && column == 0) {
            event->accept();
            return;
        }
        XListCell& c = model_->cell(row, column);
        if (c.check == kUnchecked || c.check == kChecked) {
            // A press anywhere in a boxed cell flips 0 and 1. The signal goes out before the base
            // class moves the selection.
            c.check = c.check == kChecked ? kUnchecked : kChecked;
            repaintCell(row, column);
            emit checkboxClicked(row, column);
        }
    }
    QTableView::mousePressEvent(event);
    // The click notice waits for the release, when Qt has settled the
    // selection (a press below the rows clears it only then).
    clickPending_ = true;
    pressedColumn_ = column;
}

void CXListCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !clickPending_)
        return;
    clickPending_ = false;
    // The row comes from the release point, while the column is the one pressed. A release outside
    // the rows reports -1 for both.
    const QModelIndex index = indexAt(event->position().toPoint());
    const int row = index.isValid() ? index.row() : -1;
    emit listClicked(row, row >= 0 ? pressedColumn_ : -1);
}

void CXListCtrl::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    // The hint is drawn over the base paint only while the list has no rows, centred and
    // word-wrapped inside a kCellMargin inset.
    if (GetItemCount() != 0)
        return;
    const QString hint = EmptyListText();
    if (hint.isEmpty())
        return;
    QPainter p(viewport());
    p.setPen(palette().color(QPalette::Text));
    p.drawText(viewport()->rect().adjusted(kCellMargin, kCellMargin, -kCellMargin, -kCellMargin),
               Qt::AlignCenter | Qt::TextWordWrap, hint);
}

void CXListCtrl::changeEvent(QEvent* event)
{
    // Default colours are read from the palette at every paint, so a change of
    // the system colours only needs a repaint.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        viewport()->update();
    QTableView::changeEvent(event);
}

}  // namespace vx
