#pragma once
// The rows of a CXListCtrl: one cell record per column, created with the row
// and freed with it.
#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace vx {

struct XListCell {
    QString text;
    QColor textColor;  // invalid: the palette's text colour
    QColor backColor;  // invalid: the palette's base colour
    int check = -1;    // -1 no box, 0 empty, 1 ticked
    bool enabled = true;  // column 0's value stands for the row
};

struct XListColumn {
    QString heading;
    Qt::Alignment alignment = Qt::AlignLeft;
};

class CXListModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    bool insertColumnAt(int column, const XListColumn& heading);
    bool removeColumnAt(int column);
    const XListColumn& column(int c) const { return columns_[static_cast<size_t>(c)]; }

    bool insertRowsAt(int row, const QStringList& texts);
    bool removeRowAt(int row);
    void clearRows();

    const XListCell& cell(int row, int column) const { return rows_[size_t(row)][size_t(column)]; }
    XListCell& cell(int row, int column) { return rows_[size_t(row)][size_t(column)]; }
    void cellChanged(int row, int column);
    void rowChanged(int row);

    // What a cell's box stands for, in words, for assistive technology (empty:
    // nothing more than checked or not). It is the accessible description of
    // a cell with a box, and its accessible name while the cell has no text.
    std::function<QString(int row, int column)> boxDescription;

private:
    QString boxWords(const QModelIndex& index) const;

    std::vector<XListColumn> columns_;
    std::vector<std::vector<XListCell>> rows_;
};

}  // namespace vx
