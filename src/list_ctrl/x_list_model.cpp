/*
 * Stores the word list as column descriptions (heading and horizontal alignment) and rows of
 * cells, where each row holds exactly one cell per column. Every insert and remove keeps that
 * shape and wraps the change in the matching begin and end calls so attached views stay in step.
 * data exposes the cells to Qt's display, colour, check and accessibility roles. For cells with a
 * box, the accessible words come from the boxDescription callback the control sets. cellChanged
 * and rowChanged only emit dataChanged, because the control edits cells in place.
 */
#include "list_ctrl/x_list_model.h"

namespace vx {

int CXListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int CXListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant CXListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const XListCell& c = cell(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
        return c.text;
    case Qt::AccessibleTextRole:
        // A box-only cell has no text, so screen readers get the box's words as its name instead.
        return c.text.isEmpty() ? boxWords(index) : c.text;
    case Qt::AccessibleDescriptionRole:
        return boxWords(index);
    case Qt::CheckStateRole:
        if (c.check < 0)
            return {};
        // A cell without a box (check -1) reports no check state at all rather than Unchecked.
        return c.check ? Qt::Checked : Qt::Unchecked;
    case Qt::ForegroundRole:
        // Invalid colours return an empty variant, so the default palette colour applies.
        return c.textColor.isValid() ? QVariant(c.textColor) : QVariant();
    case Qt::BackgroundRole:
        return c.backColor.isValid() ? QVariant(c.backColor) : QVariant();
    case Qt::TextAlignmentRole:
        return int(column(index.column()).alignment | Qt::AlignVCenter);
    default:
        return {};
    }
}

QString CXListModel::boxWords(const QModelIndex& index) const
{
    if (cell(index.row(), index.column()).check < 0 || !boxDescription)
        return {};
    return boxDescription(index.row(), index.column());
}

QVariant CXListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    if (role == Qt::DisplayRole)
        return column(section).heading;
    if (role == Qt::TextAlignmentRole)
        return int(column(section).alignment | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags CXListModel::flags(const QModelIndex& index) const
{
    // Boxes are toggled by the control itself, never by the view's editing.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

bool CXListModel::insertColumnAt(int column, const XListColumn& heading)
{
    // column == columnCount() appends. A new default cell is inserted at that index in every row
    // to keep rows as wide as columns_.
    if (column < 0 || column > columnCount())
        return false;
    beginInsertColumns({}, column, column);
    columns_.insert(columns_.begin() + column, heading);
    for (auto& row : rows_)
        row.insert(row.begin() + column, XListCell{});
    endInsertColumns();
    return true;
}

bool CXListModel::removeColumnAt(int column)
{
    if (column < 0 || column >= columnCount())
        return false;
    beginRemoveColumns({}, column, column);
    columns_.erase(columns_.begin() + column);
    for (auto& row : rows_) {
        // The row's enabled flag lives in column 0; keep it when that goes.
        const bool enabled = row.front().enabled;
        row.erase(row.begin() + column);
        if (!row.empty())
            row.front().enabled = enabled;
    }
    endRemoveColumns();
    return true;
}

bool CXListModel::insertRowsAt(int row, const QStringList& texts)
{
    if (row < 0 || row > rowCount() || texts.isEmpty())
        return false;
    const int count = static_cast<int>(texts.size());
    // All rows are announced in one insertion, so views update once. Row 2 with three texts
    // announces rows 2 to 4.
    beginInsertRows({}, row, row + count - 1);
    std::vector<std::vector<XListCell>> fresh(static_cast<size_t>(count),
                                              std::vector<XListCell>(columns_.size()));
    // With no columns the rows have no cells, so the texts are dropped.
    for (int i = 0; i < count; ++i)
        if (!columns_.empty())
            fresh[size_t(i)][0].text = texts[i];
    // Move iterators hand the freshly built cell vectors to rows_ without copying them.
    rows_.insert(rows_.begin() + row, std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
    endInsertRows();
    return true;
}

bool CXListModel::removeRowAt(int row)
{
    if (row < 0 || row >= rowCount())
        return false;
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
    return true;
}

void CXListModel::clearRows()
{
    if (rows_.empty())
        return;
    // Clearing uses a model reset rather than a row removal. An empty model emits nothing.
    beginResetModel();
    rows_.clear();
    endResetModel();
}

void CXListModel::cellChanged(int row, int column)
{
    const QModelIndex i = index(row, column);
    emit dataChanged(i, i);
}

void CXListModel::rowChanged(int row)
{
    // With no columns there is no valid index range to report, so nothing is emitted.
    if (columnCount() == 0)
        return;
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

}  // namespace vx
