// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>

namespace timing {

// The clock of the tick grid: monotonic, never set back, unaffected by changes of the
// wall clock (CLOCK_MONOTONIC on Linux, the performance counter on Windows).
using TickClock = std::chrono::steady_clock;

} // namespace timing
