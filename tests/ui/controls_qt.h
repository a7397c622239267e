#pragma once
// Qt helpers for the window-control tests: one application for the test
// program (offscreen unless told otherwise), clicks sent as real mouse events,
// and pixel counting on grabbed widgets.
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

#include <functional>

namespace vx::test {

inline QApplication& ensureQtApp()
{
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *app;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "verbatrix-tests";
    static char* argv[] = {name, nullptr};
    // Kept for the whole run: widgets of other tests may outlive a fixture.
    static auto* app = new QApplication(argc, argv);
    return *app;
}

// A base for fixtures whose members are widgets: the application exists
// before the first member is built.
struct WithQtApp {
    WithQtApp() { ensureQtApp(); }
};

inline void sendClick(QWidget* target, const QPoint& at, Qt::MouseButton button = Qt::LeftButton)
{
    const QPointF local(at);
    const QPointF global(target->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// Pixels of the image area that pass the test.
inline int countPixels(const QImage& image, const QRect& area, const std::function<bool(const QColor&)>& test)
{
    int n = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (test(image.pixelColor(x, y)))
                ++n;
    return n;
}

inline bool isReddish(const QColor& c) { return c.red() > 170 && c.green() < 90 && c.blue() < 90; }
inline bool isDark(const QColor& c) { return c.red() < 90 && c.green() < 90 && c.blue() < 90; }

}  // namespace vx::test
