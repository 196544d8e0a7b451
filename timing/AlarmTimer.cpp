// SPDX-License-Identifier: MIT
#include "timing/AlarmTimer.h"

#include "timing/TickGrid.h"

#include <chrono>
#include <memory>

namespace timing {

AlarmTimer::AlarmTimer(Alarm& alarm, Clock now) : alarm_(alarm), now_(std::move(now)) {}

AlarmTimer::~AlarmTimer() {
    *alive_ = false;
    ClearAlarm();
}

void AlarmTimer::SetEnabled(bool on) {
    if (on == enabled_) {
        return;
    }
    enabled_ = on;
    if (!Ticking()) {
        ClearAlarm();
        return;
    }
    gridStart_ = now_();
    gridInterval_ = std::chrono::milliseconds(interval_);
    nextDue_ = gridStart_ + gridInterval_;
    if (!running_) {
        SetAlarm(nextDue_);
    }
}

void AlarmTimer::SetInterval(std::uint32_t milliseconds) {
    if (milliseconds == interval_) {
        return;
    }
    const bool wasEnabled = enabled_;
    SetEnabled(false);
    interval_ = milliseconds;
    SetEnabled(wasEnabled);
}

void AlarmTimer::SetAlarm(TickClock::time_point due) {
    alarm_.Set(due);
    armedFor_ = due;
}

void AlarmTimer::ClearAlarm() {
    alarm_.Clear();
    armedFor_.reset();
}

void AlarmTimer::SetAlarmAfter(TickClock::time_point now) {
    if (nextDue_ <= now) {
        nextDue_ = NextTickAfter(gridStart_, gridInterval_, now);
    }
    if (armedFor_ != nextDue_) {
        SetAlarm(nextDue_);
    }
}

void AlarmTimer::Ring() {
    if (running_) {
        // A nested event loop the handler serves: the outer run sets the alarm when it
        // ends, past the ticks that fell due meanwhile, and till then it stays quiet.
        ClearAlarm();
        return;
    }
    if (!Ticking()) {
        // Off: a tick already due is dropped.
        return;
    }
    const TickClock::time_point now = now_();
    if (now < nextDue_) {
        SetAlarm(nextDue_);
        return;
    }
    const TickClock::time_point due = nextDue_;
    nextDue_ = due + gridInterval_;
    // Set for the next tick before this one runs: the setting also takes this ring back,
    // so a tick whose handler keeps to its interval costs the alarm nothing more.
    SetAlarmAfter(now);
    if (onTick_) {
        // Copies: the handler may destroy this timer, and onTick_ with it, while it runs.
        const TickHandler handler = onTick_;
        const std::shared_ptr<bool> alive = alive_;
        running_ = true;
        try {
            handler(due);
        } catch (...) {
            // Dropped: a failing handler must not stop the clock.
        }
        if (!*alive) {
            return;
        }
        running_ = false;
        // The handler may have switched the timer, or outlasted the next tick.
        if (Ticking()) {
            SetAlarmAfter(now_());
        }
    }
}

} // namespace timing
