// SPDX-License-Identifier: MIT
#pragma once

#include "timing/platform/DeadlineSleep.h"

#include <QObject>
#include <QThread>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace timing {
struct TickSchedule;
}

// The worker of a TPrecisionTimer. On its own thread it keeps the tick grid and hands
// every tick to the thread of `receiver`, where `dispatchTick` runs; it waits until that
// is done (so ticks never overlap or pile up), or until the period stops or the worker
// is destroyed, which never waits for a delivery. The thread starts with the first
// period and sleeps with no time-out while no period runs.
class TPrecisionTimerThread : public QThread {
public:
    TPrecisionTimerThread(QObject& receiver, std::function<void()> dispatchTick);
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
    void RunPeriod(std::unique_lock<std::mutex>& lock);
    void HandOver(std::unique_lock<std::mutex>& lock, std::uint64_t epoch,
                  timing::TickClock::time_point due);

    QObject& receiver_;
    // Shared with every delivery on its way, so a delivery that arrives after the
    // worker is gone still finds it, sees the end and does nothing.
    std::shared_ptr<timing::TickSchedule> schedule_;
    QThread::Priority priority_ = QThread::NormalPriority;
};
