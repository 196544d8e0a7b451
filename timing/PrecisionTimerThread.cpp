// SPDX-License-Identifier: MIT
#include "timing/PrecisionTimerThread.h"

#include "timing/TickGrid.h"
#include "timing/platform/DeadlineSleep.h"

#include <condition_variable>

namespace timing {

// What the worker thread and the receiver's thread share, guarded by `mutex`.
struct TickSchedule {
    std::mutex mutex;
    // The worker's one wake-up call: a period started or stopped, a tick dispatched, the
    // end. The worker is its only waiter.
    std::condition_variable changed;

    std::uint32_t interval = 1000;
    bool ticking = false;
    bool terminating = false;
    // Counts starts and stops of periods, so a delivery can tell that it belongs to a
    // period that has ended, however quickly a new one began.
    std::uint64_t epoch = 0;
    TickClock::time_point start;

    std::uint64_t lastTicket = 0;
    // The hand-over the worker waits for; 0 once it has been dispatched.
    std::uint64_t awaitedTicket = 0;

    // Set once, called on the receiver's thread only.
    std::function<void()> dispatchTick;

    bool IsCurrent(std::uint64_t e) const { return !terminating && epoch == e; }
};

namespace {

using namespace std::chrono_literals;

// The worker hands a tick over this long before it is due, and the receiver's thread
// waits out the rest in a busy loop: the time its event loop takes to wake up then no
// longer adds to the tick's lateness. At 25 ms it costs under 1 % of one core.
constexpr TickClock::duration kHandOverLead = 200us;

// Runs on the receiver's thread.
void Deliver(TickSchedule& schedule, std::uint64_t epoch, std::uint64_t ticket,
             TickClock::time_point due) {
    bool current = false;
    {
        std::lock_guard lock(schedule.mutex);
        current = schedule.IsCurrent(epoch);
    }
    if (current) {
        while (TickClock::now() < due) {
        }
        // A copy: the tick's handler may destroy the timer and its worker while it runs.
        const std::function<void()> dispatchTick = schedule.dispatchTick;
        dispatchTick();
    }
    {
        std::lock_guard lock(schedule.mutex);
        if (schedule.awaitedTicket == ticket) {
            schedule.awaitedTicket = 0;
        }
    }
    schedule.changed.notify_one();
}

} // namespace
} // namespace timing

using timing::TickClock;

TPrecisionTimerThread::TPrecisionTimerThread(QObject& receiver, std::function<void()> dispatchTick)
    : receiver_(receiver), schedule_(std::make_shared<timing::TickSchedule>()) {
    schedule_->dispatchTick = std::move(dispatchTick);
    // Names the OS thread (at most 15 characters there), so tools can find it.
    setObjectName(QStringLiteral("PrecisionTimer"));
}

TPrecisionTimerThread::~TPrecisionTimerThread() {
    {
        std::lock_guard lock(schedule_->mutex);
        schedule_->terminating = true;
    }
    schedule_->changed.notify_one();
    wait();
}

std::uint32_t TPrecisionTimerThread::Interval() const {
    std::lock_guard lock(schedule_->mutex);
    return schedule_->interval;
}

void TPrecisionTimerThread::SetInterval(std::uint32_t milliseconds) {
    std::lock_guard lock(schedule_->mutex);
    schedule_->interval = milliseconds;
}

void TPrecisionTimerThread::SetThreadPriority(QThread::Priority priority) {
    priority_ = priority;
    if (isRunning()) {
        setPriority(priority);
    }
}

void TPrecisionTimerThread::StartPeriod() {
    bool ticking = false;
    {
        std::lock_guard lock(schedule_->mutex);
        ++schedule_->epoch;
        schedule_->ticking = schedule_->interval > 0;
        schedule_->start = TickClock::now();
        ticking = schedule_->ticking;
    }
    schedule_->changed.notify_one();
    if (ticking && !isRunning()) {
        start(priority_);
    }
}

void TPrecisionTimerThread::StopPeriod() {
    {
        std::lock_guard lock(schedule_->mutex);
        ++schedule_->epoch;
        schedule_->ticking = false;
    }
    schedule_->changed.notify_one();
}

void TPrecisionTimerThread::run() {
    timing::PrepareDeadlineThread();
    std::unique_lock lock(schedule_->mutex);
    while (!schedule_->terminating) {
        if (schedule_->ticking) {
            RunPeriod(lock);
        } else {
            // No time-out: a stopped timer costs its thread no wake-up at all.
            schedule_->changed.wait(lock);
        }
    }
}

void TPrecisionTimerThread::RunPeriod(std::unique_lock<std::mutex>& lock) {
    timing::TickSchedule& schedule = *schedule_;
    const std::uint64_t epoch = schedule.epoch;
    const TickClock::time_point start = schedule.start;
    const TickClock::duration period = std::chrono::milliseconds(schedule.interval);
    TickClock::time_point due = start + period;
    while (schedule.IsCurrent(epoch)) {
        const TickClock::time_point handOverAt = due - timing::kHandOverLead;
        if (TickClock::now() < handOverAt) {
            timing::SleepUntil(schedule.changed, lock, handOverAt);
            continue;
        }
        HandOver(lock, epoch, due);
        due = timing::NextTickAfter(start, period, TickClock::now());
    }
}

void TPrecisionTimerThread::HandOver(std::unique_lock<std::mutex>& lock, std::uint64_t epoch,
                                     TickClock::time_point due) {
    timing::TickSchedule& schedule = *schedule_;
    const std::uint64_t ticket = ++schedule.lastTicket;
    schedule.awaitedTicket = ticket;
    QMetaObject::invokeMethod(
        &receiver_,
        [shared = schedule_, epoch, ticket, due] { timing::Deliver(*shared, epoch, ticket, due); },
        Qt::QueuedConnection);
    // Not a blocking queued call: stopping the period or destroying the worker releases
    // this wait even when the receiver's thread never comes to the delivery.
    schedule.changed.wait(
        lock, [&] { return schedule.awaitedTicket != ticket || !schedule.IsCurrent(epoch); });
}
