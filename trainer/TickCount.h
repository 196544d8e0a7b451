// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstdint>

namespace trainer {

// Milliseconds of a monotonic clock, read as an unsigned 32-bit value like an uptime
// counter: it wraps after about 49.7 days. 0 stands for "not set" wherever one is stored.
using TickCount = std::uint32_t;

class TickSource {
public:
    virtual ~TickSource() = default;
    virtual TickCount Now() = 0;
};

// The tick count of an instant of the machine's monotonic clock: its whole
// milliseconds, wrapping like the uptime counter.
TickCount TickCountAt(std::chrono::steady_clock::time_point instant);

// The machine's monotonic clock; tests put a simulated clock in its place.
class SteadyTickSource final : public TickSource {
public:
    TickCount Now() override;
};

} // namespace trainer
