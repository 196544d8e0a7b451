// SPDX-License-Identifier: MIT
#include "Conversions.h"

#include "CastClock.h"

#include <cmath>
#include <limits>

namespace trainer {

double SecondsToBarUnits(double seconds) {
    return seconds * kBarUnitsPerSecond;
}

std::uint32_t SecondsToMilliseconds(double seconds) {
    // nearbyint follows the default rounding mode, round-half-to-even.
    const double milliseconds = std::nearbyint(seconds * 1000.0);
    // The settings keep every value in range; the clamp only keeps a stray value from
    // being an undefined conversion.
    constexpr double kLargest = std::numeric_limits<std::uint32_t>::max();
    if (!(milliseconds > 0.0)) {
        return 0;
    }
    if (milliseconds >= kLargest) {
        return std::numeric_limits<std::uint32_t>::max();
    }
    return static_cast<std::uint32_t>(milliseconds);
}

} // namespace trainer
