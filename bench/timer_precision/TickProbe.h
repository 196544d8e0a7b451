// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstddef>
#include <vector>

// Measures, in the tick handler, how late each tick is against its ideal time on the
// grid start + k × period, k counting the ticks seen (so a skipped tick shows as a whole
// period of lateness from there on, as a cast bar would feel it).
class TickProbe {
public:
    using Clock = std::chrono::steady_clock;

    TickProbe(Clock::duration period, std::size_t ticks);

    // Call right before starting the timer.
    void Start();
    // Call first thing in the handler; true once the last wanted tick is in.
    bool Record();
    bool Done() const { return latenessMs_.size() >= wanted_; }

    const std::vector<double>& LatenessMs() const { return latenessMs_; }

private:
    Clock::duration period_;
    std::size_t wanted_;
    Clock::time_point start_;
    std::vector<double> latenessMs_;
};
