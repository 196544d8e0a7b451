// SPDX-License-Identifier: MIT
#include "qt/TickStampClock.h"

#include <utility>

trainer::TickCount TickStampClock::Now() {
    return tickDue_ ? trainer::TickCountAt(*tickDue_) : steady_.Now();
}

void TickStampClock::DuringTick(timing::TickClock::time_point due,
                                const std::function<void()>& handler) {
    // Restored on the way out, an exception's way included: a tick handled inside
    // another one (an event loop run from a handler) leaves the outer tick's instant.
    struct Restore {
        std::optional<timing::TickClock::time_point>& due;
        std::optional<timing::TickClock::time_point> earlier;
        ~Restore() { due = earlier; }
    } restore{tickDue_, std::exchange(tickDue_, due)};
    handler();
}
