// SPDX-License-Identifier: MIT
#include "timing/TickGrid.h"

namespace timing {

// Counts whole periods from the start, so lateness never accumulates; the period must not be zero.
TickClock::time_point NextTickAfter(TickClock::time_point start, TickClock::duration period,
                                    TickClock::time_point now) {
    // Truncates: 50 ms elapsed at period 25 ms gives 2, so the result is 75, strictly after now.
    const auto periodsPassed = (now - start) / period;
    return start + (periodsPassed + 1) * period;
}

} // namespace timing
