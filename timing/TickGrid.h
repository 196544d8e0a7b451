// SPDX-License-Identifier: MIT
#pragma once

#include "timing/TickClock.h"

namespace timing {

// The due time of the next tick on the grid start + k × period (k ≥ 1) after `now`,
// which is not before `start`.
// A tick whose grid point has already passed is skipped, never queued: a late hand-over
// costs the ticks it overran, not the phase of the ones after it.
TickClock::time_point NextTickAfter(TickClock::time_point start, TickClock::duration period,
                                    TickClock::time_point now);

} // namespace timing
