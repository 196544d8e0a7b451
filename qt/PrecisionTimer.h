// SPDX-License-Identifier: MIT
#pragma once

#include "timing/AlarmTimer.h"
#include "timing/TickClock.h"

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>

// The precision timer as a Qt component: owned by its window like a QTimer and used the
// same way (Enabled, Interval, a handler), its ticks run on the thread that created it.
// The kernel wakes that thread itself at each tick's due instant (a timerfd that Qt's
// event loop watches), so a tick costs one wake-up, on the thread that runs it, with the
// kernel's nanosecond deadline rather than Qt's millisecond timers. The rules of the
// ticks are timing::AlarmTimer's (see there).
//
// The Windows program keeps a worker thread instead (timing::PrecisionTimer): a message
// it posts reaches every message loop of the UI thread, also the system's own while a
// window is dragged or a message box is open, where a waitable handle would not be
// watched. Qt's loops, nested ones included, all watch the descriptors of the thread.
class PrecisionTimer : public QObject { // TPrecisionTimer
    Q_OBJECT

public:
    // Called with the tick's grid instant: when it was due, not when it arrived.
    using TickHandler = timing::AlarmTimer::TickHandler; // OnTimer's event type

    // Throws std::system_error when the kernel has no timer descriptor to spare.
    explicit PrecisionTimer(QObject* owner = nullptr);
    ~PrecisionTimer() override;

    bool Enabled() const { return timer_.Enabled(); }
    void SetEnabled(bool on);

    std::uint32_t Interval() const { return timer_.Interval(); }
    void SetInterval(std::uint32_t milliseconds) { timer_.SetInterval(milliseconds); }

    const TickHandler& OnTick() const { return timer_.OnTick(); } // OnTimer
    void SetOnTick(TickHandler handler) { timer_.SetOnTick(std::move(handler)); }

private:
    class Waker;

    // Declared before the timer, which clears its alarm when it goes.
    std::unique_ptr<Waker> waker_;
    timing::AlarmTimer timer_;
};
