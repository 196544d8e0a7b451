// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace trainer {

// The cast bars' clock: a timer ticks every kCastTickMs and each tick adds kCastStep
// units to the running bar, so a bar fills at kBarUnitsPerSecond and a bar whose Max is
// seconds × kBarUnitsPerSecond is full after that many seconds. A cast of S seconds
// completes on tick S × kCastTicksPerSecond + 1, one tick after the bar is full.
inline constexpr std::uint32_t kCastTickMs = 25;
inline constexpr double kCastStep = 0.5;
inline constexpr double kBarUnitsPerSecond = 20.0;
inline constexpr std::uint32_t kCastTicksPerSecond = 1000 / kCastTickMs;

static_assert(1000 % kCastTickMs == 0, "a second is a whole number of ticks");
static_assert(kCastStep * kCastTicksPerSecond == kBarUnitsPerSecond,
              "the steps of one second's ticks fill one second's units");

} // namespace trainer
