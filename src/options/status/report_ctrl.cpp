/*
 * A QTableWidget shows read-only, single-row-selection lists. InsertColumn records each column's
 * share of the width, and sizeColumns applies the shares again on every resize. cellItem makes a
 * cell on first use, with its column's alignment and an image index kept in its own role next to
 * the icon it shows. A click on a header calls SortByColumn, which copies every row's texts and
 * image indexes out, stable-sorts the copies by Compare_Report_Cells on that column and writes
 * them back in place.
 */
#include "options/status/report_ctrl.h"

#include "options/status/report_sort.h"

#include <QHeaderView>
#include <algorithm>

namespace vx {
namespace {

// The index is stored apart from the icon so that GetItemImage and sorting can read back which
// image a cell holds; an icon cannot give its index.
constexpr int kImageRole = Qt::UserRole + 1;

struct RowCells {
    std::vector<QString> texts;
    std::vector<int> images;
};

}  // namespace

CReportCtrl::CReportCtrl(QWidget* parent) : QTableWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(18);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    setIconSize(QSize(16, 16));
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &CReportCtrl::SortByColumn);
}

// Each new column is appended and every column is resized at once, so captions can be added in any
// order of shares.
int CReportCtrl::InsertColumn(const QString& caption, Qt::Alignment alignment, int share)
{
    const int column = columnCount();
    setColumnCount(column + 1);
    auto* header = new QTableWidgetItem(caption);
    header->setTextAlignment(alignment | Qt::AlignVCenter);
    setHorizontalHeaderItem(column, header);
    shares_.push_back(share);
    sizeColumns();
    return column;
}

// Out-of-range cells give null; a cell made here reads as empty text with image -1 until it is
// set.
QTableWidgetItem* CReportCtrl::cellItem(int row, int column)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    QTableWidgetItem* cell = item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        const QTableWidgetItem* header = horizontalHeaderItem(column);
        cell->setTextAlignment(header ? Qt::Alignment(header->textAlignment()) : Qt::Alignment(Qt::AlignLeft));
        cell->setData(kImageRole, -1);
        setItem(row, column, cell);
    }
    return cell;
}

int CReportCtrl::InsertItem(const QString& text)
{
    const int row = rowCount();
    insertRow(row);
    // Every cell of the new row is made now so that each takes its column header's alignment.
    for (int c = 0; c < columnCount(); ++c)
        cellItem(row, c);
    SetItemText(row, 0, text);
    return row;
}

bool CReportCtrl::SetItemText(int row, int column, const QString& text)
{
    QTableWidgetItem* cell = cellItem(row, column);
    if (!cell)
        return false;
    cell->setText(text);
    return true;
}

bool CReportCtrl::SetItemImage(int row, int column, int image)
{
    QTableWidgetItem* cell = cellItem(row, column);
    // Only column 0 accepts an image unless SetSubItemImages(true) was called first.
    if (!cell || (column > 0 && !subItemImages_))
        return false;
    cell->setData(kImageRole, image);
    // The icon is looked up now, so SetImageList must come before this; an index outside the list
    // is stored but shows no icon.
    cell->setIcon(image >= 0 && image < images_.size() ? images_[image] : QIcon());
    return true;
}

QString CReportCtrl::GetItemText(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text() : QString();
}

int CReportCtrl::GetItemImage(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->data(kImageRole).toInt() : -1;
}

void CReportCtrl::SortByColumn(int column)
{
    if (column < 0 || column >= columnCount())
        return;
    // Clicks on columns 1, 1 and 2 sort ascending, descending, then ascending.
    ascending_ = column == sortColumn_ ? !ascending_ : true;
    sortColumn_ = column;

    std::vector<RowCells> rows(static_cast<size_t>(rowCount()));
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) {
            rows[size_t(r)].texts.push_back(GetItemText(r, c));
            rows[size_t(r)].images.push_back(GetItemImage(r, c));
        }
    // A stable sort keeps tied rows in their previous order, so sorting by one column and then
    // another keeps the first order within ties.
    std::stable_sort(rows.begin(), rows.end(), [&](const RowCells& a, const RowCells& b) {
        const int order = Compare_Report_Cells(a.texts[size_t(column)], b.texts[size_t(column)]);
        return ascending_ ? order < 0 : order > 0;
    });
    setUpdatesEnabled(false);
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) {
            SetItemText(r, c, rows[size_t(r)].texts[size_t(c)]);
            const int image = rows[size_t(r)].images[size_t(c)];
            QTableWidgetItem* cell = cellItem(r, c);
            cell->setData(kImageRole, image);
            cell->setIcon(image >= 0 && image < images_.size() ? images_[image] : QIcon());
        }
    setUpdatesEnabled(true);
}

void CReportCtrl::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    sizeColumns();
}

void CReportCtrl::sizeColumns()
{
    const int width = std::max(0, viewport()->width() - 2);
    int used = 0;
    for (size_t c = 0; c < shares_.size(); ++c) {
        // A 302-pixel viewport gives width 300; shares 28, 16, 16 and 0 give 131, 75 and 75, and
        // the last column takes 300 - 281 - 2 = 17.
        const int w = shares_[c] > 0 ? width * shares_[c] / 64 : std::max(0, width - used - 2);
        setColumnWidth(static_cast<int>(c), w);
        used += w;
    }
}

}  // namespace vx
