// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace trainer {

// A cast bar has 20 units per second of cast time.
double SecondsToBarUnits(double seconds);

// A setting's seconds as a timer interval: nearest millisecond, halves to even.
std::uint32_t SecondsToMilliseconds(double seconds);

} // namespace trainer
