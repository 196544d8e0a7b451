// SPDX-License-Identifier: MIT
#include "TickProbe.h"

TickProbe::TickProbe(Clock::duration period, std::size_t ticks) : period_(period), wanted_(ticks) {
    latenessMs_.reserve(ticks);
}

void TickProbe::Start() {
    latenessMs_.clear();
    start_ = Clock::now();
}

bool TickProbe::Record() {
    const Clock::time_point now = Clock::now();
    // Ticks beyond the wanted count are dropped, yet still report true.
    if (Done()) {
        return true;
    }
    // The first tick is due one period after the start: at 25 ms, the third is ideal at 75 ms, so
    // arriving at 76.5 stores 1.5.
    const auto ideal = start_ + static_cast<Clock::rep>(latenessMs_.size() + 1) * period_;
    latenessMs_.push_back(std::chrono::duration<double, std::milli>(now - ideal).count());
    return Done();
}
