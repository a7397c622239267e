#pragma once
// The column header of the word lists, drawn by the control itself: a flat
// face per column with its heading aligned as the column says.
#include <QHeaderView>

namespace vx {

class CXHeaderCtrl : public QHeaderView {
    Q_OBJECT
public:
    explicit CXHeaderCtrl(QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

}  // namespace vx
