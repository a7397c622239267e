#pragma once
// A static text with its own background and text colours: the main window's
// status line (yellow while it blinks, light grey when steady).
#include <QColor>
#include <QLabel>

namespace vx {

class CXColorStatic : public QLabel {
    Q_OBJECT
public:
    explicit CXColorStatic(QWidget* parent = nullptr);

    // An invalid colour stands for the palette's window colour / text colour.
    void SetBackgroundColor(const QColor& colour);
    QColor GetBackgroundColor() const { return background_; }
    void SetTextColor(const QColor& colour);
    QColor GetTextColor() const { return text_; }
    // Sets the text, which is also what a screen reader reads (no fixed
    // accessible name hides it), and announces a change to assistive
    // technology.
    void SetWindowText(const QString& text);
    QString GetWindowText() const { return text(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor background_;
    QColor text_;
};

}  // namespace vx
