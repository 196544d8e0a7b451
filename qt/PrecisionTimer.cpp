// SPDX-License-Identifier: MIT
#include "qt/PrecisionTimer.h"

#include "timing/platform/DeadlineSleep.h"
#include "timing/platform/KernelAlarm.h"

#include <QSocketNotifier>

// The timer's alarm, rung by the kernel through Qt's event loop on the timer's thread.
class PrecisionTimer::Waker final : public timing::Alarm {
public:
    Waker() : notifier_(alarm_.Descriptor(), QSocketNotifier::Read) {}

    void Set(timing::TickClock::time_point due) override { alarm_.Set(due); }
    void Clear() override { alarm_.Clear(); }

    void RingInto(timing::AlarmTimer& timer) {
        // The timer sets or clears the alarm at every ring, which also makes the
        // descriptor unreadable again: no read is needed. Ring may destroy the timer,
        // and this alarm with it.
        QObject::connect(&notifier_, &QSocketNotifier::activated, &notifier_,
                         [&timer] { timer.Ring(); });
    }

private:
    timing::KernelAlarm alarm_;
    QSocketNotifier notifier_;
};

PrecisionTimer::PrecisionTimer(QObject* owner)
    : QObject(owner), waker_(std::make_unique<Waker>()), timer_(*waker_) {
    waker_->RingInto(timer_);
}

PrecisionTimer::~PrecisionTimer() = default;

void PrecisionTimer::SetEnabled(bool on) {
    // The period starts first: the request below is a system call, where a busy machine
    // may run another thread for a while, and the grid must not start after that.
    timer_.SetEnabled(on);
    if (on) {
        // Ticks due while busy threads hold every core must not wait for a time slice
        // to end.
        timing::RequestPromptWakeUps();
    }
}
