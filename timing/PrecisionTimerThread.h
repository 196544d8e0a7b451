// SPDX-License-Identifier: MIT
#pragma once

#include "timing/platform/DeadlineSleep.h"

#include <QObject>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace timing {
struct TickSchedule;
}

// The worker of a TPrecisionTimer. On its own thread it keeps the tick grid and hands
// every tick to the thread this object was created on, where `dispatchTick` runs; it
// waits until that is done (so ticks never overlap or pile up), or until the period
// stops or the worker is destroyed, which never waits for a delivery. The thread starts
// with the first period and sleeps with no time-out while no period runs; a thread that
// cannot be created is tried again after a pause, which grows while it keeps failing.
class TPrecisionTimerThread : public QThread {
    Q_OBJECT

public:
    explicit TPrecisionTimerThread(std::function<void()> dispatchTick);
    ~TPrecisionTimerThread() override;

    TPrecisionTimerThread(const TPrecisionTimerThread&) = delete;
    TPrecisionTimerThread& operator=(const TPrecisionTimerThread&) = delete;

    std::uint32_t Interval() const;
    // Takes effect with the next period: a running one keeps the interval it began with.
    void SetInterval(std::uint32_t milliseconds);

    QThread::Priority ThreadPriority() const { return priority_; }
    void SetThreadPriority(QThread::Priority priority);

    // Begins a fresh period now, so the first tick comes one full interval later. With
    // interval 0 there is no period and no tick.
    void StartPeriod();
    // Ends the period. A tick already handed over is dropped when it arrives.
    void StopPeriod();

protected:
    void run() override;

private:
    void StartThread();
    void RetryStartThread();

    void RunPeriod(std::unique_lock<std::mutex>& lock);
    void HandOver(std::unique_lock<std::mutex>& lock, std::uint64_t epoch,
                  timing::TickClock::time_point due);

    // Posted by the worker; runs on the thread this object lives in. The call carries
    // nothing: the tick it stands for waits in the schedule, under its lock. Qt drops
    // the calls still queued when this object is destroyed.
    Q_INVOKABLE void DeliverTick();

    std::function<void()> dispatchTick_;
    // Shared with a delivery in progress, which may destroy the timer, and this worker
    // with it, from inside its tick: the delivery still finishes on the schedule.
    std::shared_ptr<timing::TickSchedule> schedule_;
    QThread::Priority priority_ = QThread::NormalPriority;
    QTimer startRetry_;
    std::chrono::milliseconds startRetryDelay_;
};
