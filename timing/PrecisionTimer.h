// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QThread>
#include <cstdint>
#include <functional>
#include <memory>

class TPrecisionTimerThread;

// A periodic timer that keeps time at short periods such as 25 ms. Its ticks follow an
// absolute grid of the monotonic clock (no drift), and each one is handed to the thread
// that owns the timer (the UI thread) and run there synchronously: OnTimer never
// overlaps itself and a late tick is skipped, not queued.
//
// Rules: switching on a timer that is on keeps its phase; the first tick comes one full
// interval after a switch on; setting the interval it has changes nothing, a different
// one restarts a running timer's period from the change; after a switch off no OnTimer
// runs while the timer stays off; an exception from OnTimer is dropped; a switch on with
// interval 0 delivers nothing. Destroying the timer always returns promptly.
//
// So that its ticks are on time even while other programs keep every core busy, the
// first switch on asks the OS to wake the owning thread promptly (on Linux, a short
// time slice); that thread's share of the CPU does not change.
class TPrecisionTimer : public QObject {
    Q_OBJECT

public:
    using TNotifyEvent = std::function<void(TPrecisionTimer& sender)>;

    explicit TPrecisionTimer(QObject* owner = nullptr);
    ~TPrecisionTimer() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);

    std::uint32_t Interval() const;
    void SetInterval(std::uint32_t milliseconds);

    QThread::Priority ThreadPriority() const;
    void SetThreadPriority(QThread::Priority priority);

    const TNotifyEvent& OnTimer() const { return onTimer_; }
    void SetOnTimer(TNotifyEvent handler) { onTimer_ = std::move(handler); }

private:
    // Runs OnTimer for one tick, on this timer's thread.
    void DispatchTick();

    bool enabled_ = false;
    TNotifyEvent onTimer_;
    std::unique_ptr<TPrecisionTimerThread> worker_;
};
