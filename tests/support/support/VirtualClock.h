// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/TickCount.h"

#include <cstdint>

namespace trainer::sim {

// Simulated milliseconds. The time itself is 64-bit so a run may cross 2^32; the tick
// count read from it wraps there as the real uptime counter does.
class VirtualClock final : public TickSource {
public:
    explicit VirtualClock(std::uint64_t startMs) : now_(startMs) {}

    TickCount Now() override { return static_cast<TickCount>(now_); }
    std::uint64_t Milliseconds() const { return now_; }
    // Time only moves forward.
    void AdvanceTo(std::uint64_t ms);

private:
    std::uint64_t now_;
};

} // namespace trainer::sim
