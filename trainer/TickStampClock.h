// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/TickCount.h"

#include <chrono>
#include <functional>
#include <optional>

namespace trainer {

// The clock the trainer stamps landings and cure ends with. While a precision timer's
// tick is handled it reads that tick's grid instant, when the tick was due, not when
// its handler came to run; at any other time, the monotonic clock's now. A delay
// measured from a landing to a cure's end is then the distance of two grid points,
// however late the UI thread woke for either tick.
class TickStampClock final : public TickSource {
public:
    TickStampClock() = default;
    // `outsideTicks` is read instead of the monotonic clock when no tick is handled.
    explicit TickStampClock(TickSource& outsideTicks) : outside_(&outsideTicks) {}
    TickStampClock(const TickStampClock&) = delete;
    TickStampClock& operator=(const TickStampClock&) = delete;

    TickCount Now() override;

    // Runs `handler` with the clock reading `due`, the grid instant (on the monotonic
    // clock the timers' grids use) of the tick it handles.
    void DuringTick(std::chrono::steady_clock::time_point due,
                    const std::function<void()>& handler);

private:
    std::optional<std::chrono::steady_clock::time_point> tickDue_;
    SteadyTickSource steady_;
    TickSource* outside_ = &steady_;
};

} // namespace trainer
