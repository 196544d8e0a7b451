// SPDX-License-Identifier: MIT
#pragma once

#include "timing/Alarm.h"
#include "timing/TickClock.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace timing {

// The periodic timer for a platform whose event loop can wait for an absolute deadline
// itself (Linux: a timerfd in the loop): no thread of its own, one wake-up per tick, on
// the thread that runs the tick. It keeps the same rules as PrecisionTimer:
//
// - the ticks follow the absolute grid start + k × interval (k ≥ 1) of a period; a
//   period starts with a switch on from off, and again with an interval change while on;
//   a switch on that finds the timer on changes nothing, nor does the interval it has;
// - a tick that comes late runs with its own grid instant, and the grid points that
//   passed meanwhile are skipped, not queued;
// - no handler runs while the timer is off, even for a tick that was already due;
// - the handler never overlaps itself: a tick that falls due while it runs (it serves a
//   nested event loop, a message box) is skipped;
// - an exception from the handler is dropped, and the ticks go on;
// - interval 0 delivers nothing (a later positive interval starts the ticks);
// - destroying the timer, also from inside its handler, returns at once.
//
// Every member function is called on the owner's thread, and so is Ring.
class AlarmTimer {
public:
    // Called with the tick's grid instant: when it was due, not when it arrived.
    using TickHandler = std::function<void(TickClock::time_point due)>;
    using Clock = std::function<TickClock::time_point()>;

    // `alarm` must outlive the timer. `now` reads the grid's clock (a test passes its own).
    explicit AlarmTimer(Alarm& alarm, Clock now = TickClock::now);
    ~AlarmTimer();

    AlarmTimer(const AlarmTimer&) = delete;
    AlarmTimer& operator=(const AlarmTimer&) = delete;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);

    std::uint32_t Interval() const { return interval_; }
    void SetInterval(std::uint32_t milliseconds);

    const TickHandler& OnTick() const { return onTick_; }
    void SetOnTick(TickHandler handler) { onTick_ = std::move(handler); }

    // The alarm rang: runs the tick that is due, if any, and sets the next alarm.
    void Ring();

private:
    bool Ticking() const { return enabled_ && interval_ > 0; }
    void SetAlarm(TickClock::time_point due);
    void ClearAlarm();
    // Sets the alarm for the next tick after `now`, unless it is set for it already.
    void SetAlarmAfter(TickClock::time_point now);

    Alarm& alarm_;
    const Clock now_;
    bool enabled_ = false;
    std::uint32_t interval_ = 1000;
    TickHandler onTick_;

    // The running period's grid, and its next tick.
    TickClock::time_point gridStart_;
    TickClock::duration gridInterval_{};
    TickClock::time_point nextDue_;
    // What the alarm is set to: none while clear.
    std::optional<TickClock::time_point> armedFor_;
    // The handler is running further up this thread's stack.
    bool running_ = false;
    // Cleared when the timer goes, so a handler that destroyed it is not followed by
    // anything that touches it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace timing
