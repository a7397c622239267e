#pragma once
// The report lists of View Search Results: columns with captions, widths as
// shares of the list's width and alignments, an image list for images in
// sub-items, grid lines, single selection, and sorting by a click on a column
// header (ascending first, reversed by a second click on the same column;
// cells compare as report_sort.h says).
#include <QIcon>
#include <QList>
#include <QString>
#include <QTableWidget>

#include <vector>

namespace vx {

class CReportCtrl : public QTableWidget {
    Q_OBJECT
public:
    explicit CReportCtrl(QWidget* parent = nullptr);

    // Column c takes shares[c]/64 of W (the list's width less 2 pixels); a
    // column without a share takes what is left less 2 pixels.
    int InsertColumn(const QString& caption, Qt::Alignment alignment, int share);
    void SetImageList(const QList<QIcon>& images) { images_ = images; }
    void SetGridLines(bool on) { setShowGrid(on); }
    void SetSubItemImages(bool on) { subItemImages_ = on; }

    // Appends a row with its first cell's text; returns the row.
    int InsertItem(const QString& text);
    bool SetItemText(int row, int column, const QString& text);
    // Shows image `image` of the image list in the cell (sub-item images on).
    bool SetItemImage(int row, int column, int image);
    void DeleteAllItems() { setRowCount(0); }

    int GetItemCount() const { return rowCount(); }
    QString GetItemText(int row, int column) const;
    int GetItemImage(int row, int column) const;  // -1 when none

    // A click on column c's header.
    void SortByColumn(int column);
    int sortColumn() const { return sortColumn_; }
    bool sortAscending() const { return ascending_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QTableWidgetItem* cellItem(int row, int column);
    void sizeColumns();

    QList<QIcon> images_;
    std::vector<int> shares_;
    bool subItemImages_ = false;
    int sortColumn_ = -1;
    bool ascending_ = true;
};

}  // namespace vx
