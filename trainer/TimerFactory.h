// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/Timer.h"

#include <chrono>
#include <functional>
#include <memory>

namespace trainer {

// What each of the session's timers times.
enum class TimerRole {
    Mob,      // tMob: the mob's cast bar
    Pause,    // tMobCastPause: the pause between the mob's casts
    CharCast, // tChar: the character's cast bar
    Reuse,    // tReuse: the cure's lockout
    Settle,   // runs out once the windows and the settings have kept still
};

// Makes the session's timers, each of the kind the session asks for; every frontend has
// one, the tests a simulated one. A timer it makes calls `onTick` on the UI thread at
// each of its ticks, and ticks no more once it is gone. `role` only names the timer.
class TimerFactory {
public:
    using TickDue = std::chrono::steady_clock::time_point;

    virtual ~TimerFactory() = default;
    // A precision periodic timer: `onTick` is given the grid instant its tick was due.
    virtual std::unique_ptr<Timer> MakePrecisionTimer(TimerRole role,
                                                      std::function<void(TickDue due)> onTick) = 0;
    // The toolkit's standard timer, served by the UI thread's message loop.
    virtual std::unique_ptr<Timer> MakeStandardTimer(TimerRole role,
                                                     std::function<void()> onTick) = 0;
};

} // namespace trainer
