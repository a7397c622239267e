#pragma once
// The progress animation of Setup Custom Lexicons and Initialize Ignore
// States. It only reports an operation that is already done: the bar runs
// from 0 to 100 in random steps of 0 to 9 every 20 ms, then goes back to 0
// and the status text shows the operation's completion text.
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class QLabel;
class QProgressBar;

namespace vx {

class ProgressAnimation : public QObject {
    Q_OBJECT
public:
    static constexpr int kPeriodMs = 20;
    static constexpr int kMaxStep = 9;

    ProgressAnimation(QProgressBar* bar, QLabel* status, QObject* parent = nullptr);

    // Hides the status text, sets the bar to 0 (range 0 to 100, step 1) and
    // starts the timer.
    void start(const QString& completionText);
    // One timer period (tests call it instead of waiting).
    void tick();
    bool running() const { return timer_.isActive(); }
    QTimer& timer() { return timer_; }

    // Where the steps come from (tests give fixed steps); returns 0 to 9.
    std::function<int()> nextStep;

private:
    QProgressBar* bar_;
    QLabel* status_;
    QTimer timer_;
    QString completionText_;
};

}  // namespace vx
