#pragma once
// The tool tips of one window: multi-line texts, shown four times as long as
// the toolkit's default, and active only while the Tool Tips preference is on.
#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace vx::ui {

class WindowToolTips {
public:
    void add(QWidget* widget, const QString& text);
    void activate(bool on);
    bool active() const { return active_; }
    QString textOf(const QWidget* widget) const;

    // The toolkit's default display time for a text, and ours.
    static int defaultDuration(const QString& text);
    static int displayDuration(const QString& text) { return 4 * defaultDuration(text); }

private:
    void apply(QWidget* widget, const QString& text);

    QHash<QWidget*, QString> texts_;
    bool active_ = false;
};

}  // namespace vx::ui
