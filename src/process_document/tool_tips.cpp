/*
 * Each widget's text is kept in a hash so that activate can reapply them all; apply clears the tip
 * while inactive but always sets the longer duration.
 */
#include "process_document/tool_tips.h"

#include <algorithm>

namespace vx::ui {

// A 130-character text gives 10000 + 40 × 30 = 11200 ms, so 44800 ms on display; texts of up to
// 100 characters give 10000 ms.
int WindowToolTips::defaultDuration(const QString& text)
{
    // What the toolkit uses when a widget sets no duration of its own.
    return 10000 + 40 * std::max<int>(0, static_cast<int>(text.size()) - 100);
}

void WindowToolTips::add(QWidget* widget, const QString& text)
{
    texts_.insert(widget, text);
    apply(widget, text);
}

void WindowToolTips::activate(bool on)
{
    active_ = on;
    for (auto it = texts_.begin(); it != texts_.end(); ++it)
        apply(it.key(), it.value());
}

QString WindowToolTips::textOf(const QWidget* widget) const
{
    return texts_.value(const_cast<QWidget*>(widget));
}

void WindowToolTips::apply(QWidget* widget, const QString& text)
{
    widget->setToolTip(active_ ? text : QString());
    widget->setToolTipDuration(displayDuration(text));
}

}  // namespace vx::ui
