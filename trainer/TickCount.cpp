// SPDX-License-Identifier: MIT
#include "TickCount.h"

#include <chrono>

namespace trainer {

TickCount TickCountAt(std::chrono::steady_clock::time_point instant) {
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(instant.time_since_epoch());
    // Keeping the low 32 bits gives the uptime counter's wrap.
    return static_cast<TickCount>(elapsed.count());
}

TickCount SteadyTickSource::Now() {
    return TickCountAt(std::chrono::steady_clock::now());
}

} // namespace trainer
