// SPDX-License-Identifier: MIT
#pragma once

#include "support/VirtualClock.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace trainer::sim {

class FakeTimer;

// Moves simulated time forward and delivers the fake timers' ticks in time order, one at
// a time, as the UI thread would. Ticks due at the same moment go in the order the
// timers were made.
class Scheduler {
public:
    explicit Scheduler(std::uint64_t startMs) : clock_(startMs) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    VirtualClock& Clock() { return clock_; }
    std::uint64_t Now() const { return clock_.Milliseconds(); }

    // Delivers every tick due up to and including `ms`, then stands at `ms`.
    void RunUntil(std::uint64_t ms);
    void AdvanceBy(std::uint64_t ms) { RunUntil(Now() + ms); }
    // Delivers ticks one at a time until `done` holds, stopping at the moment it came
    // true, or until `limitMs` have passed. Returns whether `done` holds.
    bool AdvanceUntil(const std::function<bool()>& done, std::uint64_t limitMs);

private:
    friend class FakeTimer;
    void Register(FakeTimer& timer);
    void Unregister(FakeTimer& timer);
    // The earliest timer due at or before `ms`, or null.
    FakeTimer* NextDue(std::uint64_t ms) const;
    bool FireNext(std::uint64_t ms);

    VirtualClock clock_;
    std::vector<FakeTimer*> timers_;
};

} // namespace trainer::sim
