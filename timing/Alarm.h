// SPDX-License-Identifier: MIT
#pragma once

#include "timing/TickClock.h"

namespace timing {

// What an AlarmTimer needs from the platform: one alarm that wakes the owner's thread
// (the UI thread) at an absolute instant of the grid's clock, from that thread's own
// event loop, and then calls the timer's Ring. Waking early or for no reason is
// harmless: the timer looks at the clock and sets the alarm again. A ring needs no
// acknowledging: the timer sets or clears the alarm at every ring it hears, and either
// takes back a ring not yet heard.
class Alarm {
public:
    virtual ~Alarm() = default;
    // Rings at `due` (at once if it has passed), in place of any alarm set before and of
    // any ring not yet heard.
    virtual void Set(TickClock::time_point due) = 0;
    // Rings no more until set again, a ring not yet heard included.
    virtual void Clear() = 0;
};

} // namespace timing
