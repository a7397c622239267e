#pragma once
// A progress bar (range 0 to 100, step 1) with the completion text over it,
// and the animation that the copy and initialize operations run after their
// work is done: every 20 ms the bar moves on by a random 0 to 9; at the first
// tick that finds it full, it goes back to 0, the timer stops and the
// completion text appears.
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <random>

class QLabel;
class QProgressBar;

namespace vx {

class CProgressCtrl : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTickMs = 20;
    static constexpr int kMaxStep = 9;

    explicit CProgressCtrl(QWidget* parent = nullptr);

    // Range 0 to 100, step 1, position 0, the completion text hidden, and the
    // timer started.
    void Start(const QString& completionText);
    // One timer tick; tests call it directly.
    void Tick();
    bool IsRunning() const { return timer_.isActive(); }

    int GetPos() const;
    void SetPos(int pos);
    void StepIt();  // one step of 1

    QString CompletionText() const;
    bool IsCompletionShown() const;
    void HideCompletion();

    // The amount of each step (0 to 9); without a source (the default), a
    // random generator seeded from the clock when the control is made.
    void SetStepSource(std::function<int()> source) { stepSource_ = std::move(source); }

    QProgressBar* Bar() const { return bar_; }
    QLabel* CompletionLabel() const { return label_; }

signals:
    void completed();

private:
    QLabel* label_;
    QProgressBar* bar_;
    QTimer timer_;
    QString completionText_;
    std::mt19937 random_;
    std::function<int()> stepSource_;
};

}  // namespace vx
