// SPDX-License-Identifier: MIT
#include "trainer/TickStampClock.h"

#include <utility>

namespace trainer {

TickCount TickStampClock::Now() {
    return tickDue_ ? TickCountAt(*tickDue_) : outside_->Now();
}

void TickStampClock::DuringTick(std::chrono::steady_clock::time_point due,
                                const std::function<void()>& handler) {
    // Restored on the way out, an exception's way included: a tick handled inside
    // another one (an event loop run from a handler) leaves the outer tick's instant.
    struct Restore {
        std::optional<std::chrono::steady_clock::time_point>& due;
        std::optional<std::chrono::steady_clock::time_point> earlier;
        ~Restore() { due = earlier; }
    } restore{tickDue_, std::exchange(tickDue_, due)};
    handler();
}

} // namespace trainer
