/*
 * Fills the label's background itself, then lets QLabel draw the text over it; invalid colours
 * fall back to palette colours, and text changes are announced to assistive technology.
 */
#include "controls/x_color_static.h"

#include <QAccessible>
#include <QPainter>

namespace vx {

CXColorStatic::CXColorStatic(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
}

void CXColorStatic::SetWindowText(const QString& text)
{
    // Unchanged text returns early, so no NameChanged is announced.
    if (text == QLabel::text())
        return;
    setText(text);
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void CXColorStatic::SetBackgroundColor(const QColor& colour)
{
    background_ = colour;
    update();
}

void CXColorStatic::SetTextColor(const QColor& colour)
{
    text_ = colour;
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, colour.isValid() ? colour : QPalette().color(QPalette::WindowText));
    setPalette(pal);
    update();
}

void CXColorStatic::paintEvent(QPaintEvent* event)
{
    {
        // Scoped so this painter ends before QLabel::paintEvent paints the same widget.
        QPainter p(this);
        p.fillRect(rect(), background_.isValid() ? background_ : palette().color(QPalette::Window));
    }
    QLabel::paintEvent(event);
}

}  // namespace vx
