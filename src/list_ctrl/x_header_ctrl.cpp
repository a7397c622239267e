/*
 * Gives the word lists a horizontal header that draws each section itself as a flat
 * button-coloured face with separator lines. The constructor fixes the header's behaviour:
 * sections cannot be clicked, highlighted or moved, and they resize only by hand. paintSection
 * reads each heading's text and horizontal alignment from the model, then draws the text elided to
 * fit within a side margin.
 */
#include "list_ctrl/x_header_ctrl.h"

#include <QPainter>

namespace vx {

namespace {
constexpr int kTextMargin = 6;
}

CXHeaderCtrl::CXHeaderCtrl(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(false);
    setHighlightSections(false);
    setSectionsMovable(false);
    setStretchLastSection(false);
    setSectionResizeMode(QHeaderView::Interactive);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setAccessibleName(QStringLiteral("Column headings"));
}

// Without a model only the face and its edges are drawn. An alignment with no horizontal part
// gives no horizontal flags, so the text falls back to Qt's leading edge. The margin of
// kTextMargin on both sides leaves rect.width() - 12 pixels for the elided text. save and restore
// keep pen changes from leaking into the next section's paint.
void CXHeaderCtrl::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
    painter->save();
    const QPalette& pal = palette();
    painter->fillRect(rect, pal.button());
    painter->setPen(pal.color(QPalette::Mid));
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->setPen(pal.color(QPalette::Dark));
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());

    const QAbstractItemModel* m = model();
    if (m) {
        const QString text = m->headerData(logicalIndex, Qt::Horizontal, Qt::DisplayRole).toString();
        const QVariant alignData = m->headerData(logicalIndex, Qt::Horizontal, Qt::TextAlignmentRole);
        const Qt::Alignment horizontal =
            alignData.isValid() ? Qt::Alignment(alignData.toInt()) & Qt::AlignHorizontal_Mask : Qt::AlignLeft;
        const QRect textRect = rect.adjusted(kTextMargin, 0, -kTextMargin, 0);
        const QString shown = fontMetrics().elidedText(text, Qt::ElideRight, textRect.width());
        // A disabled header draws its headings in the Disabled group's button-text colour.
        painter->setPen(pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        painter->drawText(textRect, int(horizontal | Qt::AlignVCenter), shown);
    }
    painter->restore();
}

}  // namespace vx
