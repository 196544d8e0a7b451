// SPDX-License-Identifier: MIT
#pragma once

#include "timing/TickClock.h"
#include "trainer/TickCount.h"

#include <functional>
#include <optional>

// The clock the trainer stamps landings and cure ends with. While a precision timer's
// tick is handled it reads that tick's grid instant, when the tick was due, not when
// its handler came to run; at any other time, the monotonic clock's now. A delay
// measured from a landing to a cure's end is then the distance of two grid points,
// however late the UI thread woke for either tick.
class TickStampClock final : public trainer::TickSource {
public:
    trainer::TickCount Now() override;

    // Runs `handler` with the clock reading `due`, the grid instant of the tick it
    // handles.
    void DuringTick(timing::TickClock::time_point due, const std::function<void()>& handler);

private:
    std::optional<timing::TickClock::time_point> tickDue_;
    trainer::SteadyTickSource steady_;
};
