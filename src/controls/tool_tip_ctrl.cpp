#include "controls/tool_tip_ctrl.h"

#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

namespace vx {

CToolTipCtrl::CToolTipCtrl(bool active, QObject* parent) : QObject(parent), active_(active) {}

void CToolTipCtrl::addTool(QWidget* widget, Tool tool)
{
    if (!widget)
        return;
    if (!tools_.contains(widget)) {
        widget->installEventFilter(this);
        connect(widget, &QObject::destroyed, this, [this, widget] { tools_.remove(widget); });
    }
    tools_.insert(widget, std::move(tool));
}

void CToolTipCtrl::AddTool(QWidget* widget, const QString& text)
{
    addTool(widget, Tool{text, {}});
    if (widget && widget->accessibleDescription().isEmpty())
        widget->setAccessibleDescription(text);
}

void CToolTipCtrl::AddTool(QWidget* widget, TextRequest request) { addTool(widget, Tool{{}, std::move(request)}); }

void CToolTipCtrl::UpdateTipText(QWidget* widget, const QString& text)
{
    auto it = tools_.find(widget);
    if (it == tools_.end())
        return;
    it->text = text;
    it->request = {};
}

void CToolTipCtrl::RemoveTool(QWidget* widget)
{
    if (tools_.remove(widget) && widget) {
        widget->removeEventFilter(this);
        disconnect(widget, &QObject::destroyed, this, nullptr);
    }
}

void CToolTipCtrl::Activate(bool active)
{
    active_ = active;
    if (!active)
        QToolTip::hideText();
}

QString CToolTipCtrl::TipText(QWidget* widget) const
{
    auto it = tools_.constFind(widget);
    if (it == tools_.constEnd())
        return {};
    return it->request ? it->request() : it->text;
}

QString CToolTipCtrl::TipHtml(const QString& text)
{
    // Plain text as written: line breaks stay line breaks, "<" stays a
    // character, and no line is wrapped (Qt would break even a short tip
    // into two narrow lines).
    QString html = text.toHtmlEscaped();
    html.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return QLatin1String("<p style='white-space:pre'>") + html + QLatin1String("</p>");
}

int CToolTipCtrl::DefaultDisplayTime(const QString& text)
{
    // Qt's own rule for a tip shown without a time: ten seconds, and longer
    // for long texts.
    return 10000 + 40 * std::max<int>(0, static_cast<int>(text.size()) - 100);
}

bool CToolTipCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    if (!tools_.contains(widget))
        return QObject::eventFilter(watched, event);
    const QString text = active_ ? TipText(widget) : QString();
    if (text.isEmpty()) {
        QToolTip::hideText();
    } else {
        const auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(), TipHtml(text), widget, QRect(), DisplayTime(text));
    }
    return true;  // the widget's own tip, if any, never shows
}

}  // namespace vx
