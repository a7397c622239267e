/*
 * Runs the completion animation. Start resets the bar and starts a timer whose timeouts call Tick.
 * Tick advances the bar by a clamped step until it reaches 100; the next Tick resets the bar to 0,
 * stops the timer, shows the stored completion text and emits completed. SetPos and StepIt clamp
 * to 0 to 100 and never touch the timer.
 */
#include "controls/progress_ctrl.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>

namespace vx {

CProgressCtrl::CProgressCtrl(QWidget* parent)
    : QWidget(parent), label_(new QLabel(this)), bar_(new QProgressBar(this)),
      random_(static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count()))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label_);
    layout->addWidget(bar_);
    label_->setAlignment(Qt::AlignCenter);
    QSizePolicy keep = label_->sizePolicy();
    // Without retaining its size, the hidden label would give its height to the bar, and showing
    // the text would resize the bar.
    keep.setRetainSizeWhenHidden(true);  // the bar does not jump when the text appears
    label_->setSizePolicy(keep);
    label_->hide();
    bar_->setRange(0, 100);
    bar_->setValue(0);
    bar_->setTextVisible(false);
    bar_->setAccessibleName(QStringLiteral("Progress"));
    timer_.setInterval(kTickMs);
    connect(&timer_, &QTimer::timeout, this, &CProgressCtrl::Tick);
}

void CProgressCtrl::Start(const QString& completionText)
{
    completionText_ = completionText;
    bar_->setRange(0, 100);
    bar_->setValue(0);
    label_->hide();
    timer_.start();
}

void CProgressCtrl::Tick()
{
    if (bar_->value() < 100) {
        const int drawn = stepSource_ ? stepSource_() : std::uniform_int_distribution<int>(0, kMaxStep)(random_);
        // A step source's value is forced into 0 to 9, so a source returning 15 moves the bar by 9
        // and one returning -3 does not move it.
        const int step = std::clamp(drawn, 0, kMaxStep);
        // At 95 with a step of 9, the sum 104 is cut to 100; completion waits for the following
        // tick, so the full bar stays visible for one interval.
        bar_->setValue(std::min(100, bar_->value() + step));
        return;
    }
    bar_->setValue(0);
    timer_.stop();
    label_->setText(completionText_);
    label_->show();
    emit completed();
}

int CProgressCtrl::GetPos() const { return bar_->value(); }

void CProgressCtrl::SetPos(int pos) { bar_->setValue(std::clamp(pos, 0, 100)); }

void CProgressCtrl::StepIt() { SetPos(GetPos() + 1); }

// The label is given its text only on completion, and Start does not clear it, so the previous
// run's text is returned until the next completion.
QString CProgressCtrl::CompletionText() const { return label_->text(); }

bool CProgressCtrl::IsCompletionShown() const { return !label_->isHidden(); }

void CProgressCtrl::HideCompletion() { label_->hide(); }

}  // namespace vx
