// SPDX-License-Identifier: MIT
#pragma once

#include "timing/PrecisionTimer.h"

#include <chrono>
#include <cmath>
#include <vector>

// Records when a timer's ticks arrive.
struct TickLog {
    using Clock = std::chrono::steady_clock;

    std::vector<Clock::time_point> times;

    void Attach(TPrecisionTimer& timer) {
        timer.SetOnTimer([this](TPrecisionTimer&) { times.push_back(Clock::now()); });
    }
};

inline double MillisecondsBetween(TickLog::Clock::time_point from, TickLog::Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Where `tick` falls within its period on a grid that began at `origin`: near 0 when the
// tick follows that grid, near half a period when it follows one shifted by half.
inline double PhaseMilliseconds(TickLog::Clock::time_point origin, TickLog::Clock::time_point tick,
                                double periodMilliseconds) {
    return std::fmod(MillisecondsBetween(origin, tick), periodMilliseconds);
}
