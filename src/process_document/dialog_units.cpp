#include "process_document/dialog_units.h"

#include <QFontMetrics>
#include <QWidget>

namespace vx::ui {

DialogUnits::DialogUnits(const QWidget& dialog)
{
    const QFontMetrics metrics(dialog.font());
    // The average width of the Latin letters, as the platform's dialog
    // base unit is measured.
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    baseX_ = (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
    baseY_ = metrics.height();
    if (baseX_ < 4)
        baseX_ = 4;
    if (baseY_ < 8)
        baseY_ = 8;
}

void DialogUnits::place(QWidget* widget, int left, int top, int width, int height) const
{
    widget->setGeometry(rect(left, top, width, height));
}

void DialogUnits::size(QWidget* dialog, int width, int height) const { dialog->setFixedSize(x(width), y(height)); }

}  // namespace vx::ui
