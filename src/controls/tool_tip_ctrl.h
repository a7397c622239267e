#pragma once
// The tool tips of a window: one text per widget (a "\n" starts a new line),
// or a text asked for at the moment the tip is due (OnToolTipNotify); shown
// four times as long as a tool tip normally stays up, and only while the
// control is active (the Tool Tips preference).
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

namespace vx {

class CToolTipCtrl : public QObject {
    Q_OBJECT
public:
    using TextRequest = std::function<QString()>;

    explicit CToolTipCtrl(bool active, QObject* parent = nullptr);

    // A fixed text for the widget. It also becomes the widget's accessible
    // description when it has none.
    void AddTool(QWidget* widget, const QString& text);
    // A text asked for each time the tip is due; an empty text shows no tip.
    void AddTool(QWidget* widget, TextRequest request);
    void UpdateTipText(QWidget* widget, const QString& text);
    void RemoveTool(QWidget* widget);

    void Activate(bool active);
    bool IsActive() const { return active_; }

    // The text the widget's tip shows now (empty: no tip).
    QString TipText(QWidget* widget) const;

    // The tip as shown: the text's own lines, none of them wrapped.
    static QString TipHtml(const QString& text);
    // How long Qt keeps a tip of this text up by default, and how long ours stays.
    static int DefaultDisplayTime(const QString& text);
    static int DisplayTime(const QString& text) { return 4 * DefaultDisplayTime(text); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Tool {
        QString text;
        TextRequest request;
    };
    void addTool(QWidget* widget, Tool tool);

    QHash<QWidget*, Tool> tools_;
    bool active_;
};

}  // namespace vx
