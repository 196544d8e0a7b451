// SPDX-License-Identifier: MIT
#pragma once

#include "timing/PrecisionTimer.h"

#include <chrono>
#include <cmath>
#include <vector>

// Records when a timer's ticks arrive, and the grid instants they carry.
struct TickLog {
    using Clock = timing::TickClock;

    std::vector<Clock::time_point> times;
    std::vector<Clock::time_point> dues;

    void Attach(timing::PrecisionTimer& timer) {
        timer.SetOnTick([this](Clock::time_point due) {
            times.push_back(Clock::now());
            dues.push_back(due);
        });
    }

    void Clear() {
        times.clear();
        dues.clear();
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
