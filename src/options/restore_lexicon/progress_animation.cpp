/*
 * Animates an operation that has already finished: start hides the status label and zeroes the
 * bar, then each timer tick adds a step until the bar reaches 100, and the tick after that resets
 * the bar, stops the timer and shows the completion text.
 */
#include "options/restore_lexicon/progress_animation.h"

#include <QLabel>
#include <QProgressBar>
#include <QRandomGenerator>

#include <algorithm>

namespace vx {

ProgressAnimation::ProgressAnimation(QProgressBar* bar, QLabel* status, QObject* parent)
    : QObject(parent), bar_(bar), status_(status)
{
    nextStep = [] { return static_cast<int>(QRandomGenerator::global()->bounded(kMaxStep + 1)); };
    timer_.setInterval(kPeriodMs);
    connect(&timer_, &QTimer::timeout, this, &ProgressAnimation::tick);
}

void ProgressAnimation::start(const QString& completionText)
{
    completionText_ = completionText;
    status_->hide();
    bar_->setRange(0, 100);
    bar_->setValue(0);
    timer_.start();
}

void ProgressAnimation::tick()
{
    const int position = bar_->value();
    if (position < 100) {
        // Clamping keeps any step from nextStep within 0 to 9.
        bar_->setValue(std::min(100, position + std::clamp(nextStep(), 0, kMaxStep)));
        return;
    }
    bar_->setValue(0);
    timer_.stop();
    status_->setText(completionText_);
    status_->show();
}

}  // namespace vx
