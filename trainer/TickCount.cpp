// SPDX-License-Identifier: MIT
#include "TickCount.h"

#include <chrono>

namespace trainer {

TickCount SteadyTickSource::Now() {
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    // Keeping the low 32 bits gives the uptime counter's wrap.
    return static_cast<TickCount>(elapsed.count());
}

} // namespace trainer
