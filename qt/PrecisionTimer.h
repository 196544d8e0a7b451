// SPDX-License-Identifier: MIT
#pragma once

#include "qt/QtOwnerThread.h"
#include "timing/PrecisionTimer.h"

#include <QObject>
#include <QThread>
#include <cstdint>
#include <functional>

// The precision timer as a Qt component: owned by its window like a QTimer and used
// the same way (Enabled, Interval, OnTimer), its ticks run on the thread that created
// it, through Qt's event loop. The timing and every rule are timing::PrecisionTimer's
// (see there).
class TPrecisionTimer : public QObject {
    Q_OBJECT

public:
    using TNotifyEvent = std::function<void(TPrecisionTimer& sender)>;

    explicit TPrecisionTimer(QObject* owner = nullptr);
    ~TPrecisionTimer() override;

    bool Enabled() const { return timer_.Enabled(); }
    void SetEnabled(bool on) { timer_.SetEnabled(on); }

    std::uint32_t Interval() const { return timer_.Interval(); }
    void SetInterval(std::uint32_t milliseconds) { timer_.SetInterval(milliseconds); }

    QThread::Priority ThreadPriority() const;
    void SetThreadPriority(QThread::Priority priority);

    const TNotifyEvent& OnTimer() const { return onTimer_; }
    void SetOnTimer(TNotifyEvent handler) { onTimer_ = std::move(handler); }

    // While OnTimer runs: the grid instant of its tick, when it was due.
    timing::TickClock::time_point TickDue() const { return tickDue_; }

private:
    TNotifyEvent onTimer_;
    timing::TickClock::time_point tickDue_;
    // Declared before the timer, so it outlives the timer's worker.
    QtOwnerThread ownerThread_;
    timing::PrecisionTimer timer_;
};
