// SPDX-License-Identifier: MIT
#include "support/VirtualClock.h"

#include <stdexcept>

namespace trainer::sim {

// Moves the clock forward or leaves it; an earlier time throws and changes nothing.
void VirtualClock::AdvanceTo(std::uint64_t ms) {
    if (ms < now_) {
        throw std::logic_error("simulated time cannot go back");
    }
    now_ = ms;
}

} // namespace trainer::sim
