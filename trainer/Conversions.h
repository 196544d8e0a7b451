// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace trainer {

// A cast's length in seconds as its bar's Max (kBarUnitsPerSecond).
double SecondsToBarUnits(double seconds);

// A setting's seconds as a timer interval: nearest millisecond, halves to even.
std::uint32_t SecondsToMilliseconds(double seconds);

} // namespace trainer
