// SPDX-License-Identifier: MIT
#include "timing/PrecisionTimerThread.h"

#include "timing/TickGrid.h"
#include "timing/platform/DeadlineSleep.h"

#include <algorithm>
#include <condition_variable>

namespace timing {

// What the worker thread and the timer's thread share, guarded by `mutex`.
struct TickSchedule {
    std::mutex mutex;
    // The worker's one wake-up call: a period started or stopped, a tick dispatched, the
    // end. The worker is its only waiter.
    std::condition_variable changed;

    std::uint32_t interval = 1000;
    bool ticking = false;
    bool terminating = false;
    // Counts starts and stops of periods, so a tick can tell that its period has ended,
    // however quickly a new one began.
    std::uint64_t epoch = 0;
    TickClock::time_point start;

    // The tick handed over last, ready until a delivery takes it. Serials only grow, so
    // a late report of an older tick never releases the worker from a newer one.
    bool tickReady = false;
    std::uint64_t tickEpoch = 0;
    TickClock::time_point tickDue;
    std::uint64_t handedOverSerial = 0;
    std::uint64_t dispatchedSerial = 0;
    // OnTimer is running, on the timer's thread (read and written there only).
    bool dispatching = false;

    bool IsCurrent(std::uint64_t e) const { return !terminating && epoch == e; }
};

namespace {

using namespace std::chrono_literals;

// The worker hands a tick over this long before it is due, and the timer's thread waits
// out the rest in a busy loop: the time its event loop takes to wake up then no longer
// adds to the tick's lateness. At 25 ms it costs under 1 % of one core.
constexpr TickClock::duration kHandOverLead = 200us;

// Creating a thread fails when the process is at a limit (threads, memory) that usually
// passes: try again soon, then less and less often, but never in a busy loop.
constexpr std::chrono::milliseconds kFirstStartRetryDelay = 10ms;
constexpr std::chrono::milliseconds kLongestStartRetryDelay = 1s;

} // namespace
} // namespace timing

using timing::TickClock;

TPrecisionTimerThread::TPrecisionTimerThread(std::function<void()> dispatchTick)
    : dispatchTick_(std::move(dispatchTick)), schedule_(std::make_shared<timing::TickSchedule>()),
      startRetryDelay_(timing::kFirstStartRetryDelay) {
    // Names the OS thread (at most 15 characters there), so tools can find it.
    setObjectName(QStringLiteral("PrecisionTimer"));
    startRetry_.setSingleShot(true);
    connect(&startRetry_, &QTimer::timeout, this, &TPrecisionTimerThread::RetryStartThread);
}

TPrecisionTimerThread::~TPrecisionTimerThread() {
    {
        std::lock_guard lock(schedule_->mutex);
        schedule_->terminating = true;
    }
    schedule_->changed.notify_one();
    wait();
    // Qt's join is invisible to ThreadSanitizer with a system Qt; taking the lock the
    // worker last released shows it that the worker is done with the schedule.
    const std::lock_guard lock(schedule_->mutex);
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
    if (ticking) {
        // The ticks run on this thread: it too has to wake on time on a busy machine.
        timing::RequestPromptWakeUps();
        if (!isRunning()) {
            StartThread();
        }
    }
}

void TPrecisionTimerThread::StopPeriod() {
    {
        std::lock_guard lock(schedule_->mutex);
        ++schedule_->epoch;
        schedule_->ticking = false;
    }
    schedule_->changed.notify_one();
    startRetry_.stop();
}

void TPrecisionTimerThread::StartThread() {
    // A period that began while no thread could run keeps its grid: once the thread
    // runs, a tick comes at once, the ones missed before are not made up, and the rest
    // follow the grid.
    start(priority_);
    if (isRunning()) {
        startRetryDelay_ = timing::kFirstStartRetryDelay;
        return;
    }
    startRetry_.start(startRetryDelay_);
    startRetryDelay_ = std::min(2 * startRetryDelay_, timing::kLongestStartRetryDelay);
}

void TPrecisionTimerThread::RetryStartThread() {
    bool ticking = false;
    {
        std::lock_guard lock(schedule_->mutex);
        ticking = schedule_->ticking;
    }
    if (ticking && !isRunning()) {
        StartThread();
    }
}

void TPrecisionTimerThread::run() {
    timing::PrepareDeadlineThread();
    timing::RequestPromptWakeUps();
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
    const std::uint64_t serial = ++schedule.handedOverSerial;
    schedule.tickReady = true;
    schedule.tickEpoch = epoch;
    schedule.tickDue = due;
    // Posted with the lock released: the woken timer's thread often preempts this one at
    // once, and finding the lock still held it would sleep again until the scheduler
    // came back to this thread, on a busy machine a whole scheduler tick (4 ms) later.
    lock.unlock();
    QMetaObject::invokeMethod(this, "DeliverTick", Qt::QueuedConnection);
    lock.lock();
    // Not a blocking queued call: stopping the period or destroying the worker releases
    // this wait even when the timer's thread never comes to the delivery.
    schedule.changed.wait(
        lock, [&] { return schedule.dispatchedSerial >= serial || !schedule.IsCurrent(epoch); });
    schedule.tickReady = false;
}

void TPrecisionTimerThread::DeliverTick() {
    // A delivery queued for an ended period may find the next period's tick ready: it
    // delivers that one, on time, and the tick's own delivery then finds nothing.
    const std::shared_ptr<timing::TickSchedule> schedule = schedule_;
    std::uint64_t serial = 0;
    TickClock::time_point due;
    bool skip = false;
    {
        std::lock_guard lock(schedule->mutex);
        if (!schedule->tickReady || !schedule->IsCurrent(schedule->tickEpoch)) {
            return;
        }
        schedule->tickReady = false;
        serial = schedule->handedOverSerial;
        due = schedule->tickDue;
        // OnTimer runs further up this thread's stack (it serves the event loop after
        // restarting its timer): it must not overlap itself, so this tick is skipped.
        skip = schedule->dispatching;
        schedule->dispatching = true;
    }
    if (!skip) {
        while (TickClock::now() < due) {
        }
        // A copy: the tick's handler may destroy the timer, and this worker, while it
        // runs; from here on only the schedule is touched.
        const std::function<void()> dispatchTick = dispatchTick_;
        dispatchTick();
    }
    {
        std::lock_guard lock(schedule->mutex);
        if (!skip) {
            schedule->dispatching = false;
        }
        schedule->dispatchedSerial = std::max(schedule->dispatchedSerial, serial);
    }
    schedule->changed.notify_one();
}
