// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace trainer {

// A periodic timer as the trainer switches it. Whoever owns the real timer routes its
// ticks to the trainer's tick handler; the trainer only switches it and sets its period.
//
// Rules every implementation keeps: switching on a timer that is on changes nothing;
// switching on from off starts a fresh period; a different interval restarts a running
// timer's period from the change, the same interval changes nothing, a stopped timer
// only takes the value; no tick arrives while the timer is off.
class Timer {
public:
    virtual ~Timer() = default;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool on) = 0;
    virtual std::uint32_t Interval() const = 0;
    virtual void SetInterval(std::uint32_t milliseconds) = 0;
};

} // namespace trainer
