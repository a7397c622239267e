#pragma once
// Places controls by dialog units, as the window templates give them: a
// horizontal unit is a quarter of the dialog font's average character width,
// a vertical unit an eighth of its height. Controls keep their order and
// relative places at any font size.
#include <QRect>

class QWidget;

namespace vx::ui {

class DialogUnits {
public:
    explicit DialogUnits(const QWidget& dialog);
    int x(int units) const { return (units * baseX_ + 2) / 4; }
    int y(int units) const { return (units * baseY_ + 4) / 8; }
    QRect rect(int left, int top, int width, int height) const
    {
        return QRect(x(left), y(top), x(width), y(height));
    }
    // Places the widget at the dialog-unit rectangle.
    void place(QWidget* widget, int left, int top, int width, int height) const;
    // Sizes the dialog's client area.
    void size(QWidget* dialog, int width, int height) const;

private:
    int baseX_;
    int baseY_;
};

}  // namespace vx::ui
