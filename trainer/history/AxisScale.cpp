// SPDX-License-Identifier: MIT
#include "AxisScale.h"

#include <algorithm>

namespace trainer::history {

// Picks axis steps of 1, 2 or 5 times a power of ten, lists the marks they give and sizes the
// numbers beside them. TwoSidedScale takes its step from RoundScale, and SignedTicks puts the
// marks below zero in front of those from Ticks. The marks advance by the step, so it must be
// above zero or the loop in Ticks would not end.
std::vector<std::uint64_t> AxisScale::Ticks() const {
    std::vector<std::uint64_t> ticks;
    for (std::uint64_t value = 0; value <= top; value += step) {
        ticks.push_back(value);
    }
    return ticks;
}

std::vector<std::int64_t> AxisScale::SignedTicks() const {
    std::vector<std::int64_t> ticks;
    // `below` must be a multiple of the step: the value is unsigned and has to land exactly on 0,
    // or the subtraction would wrap round.
    for (std::uint64_t value = below; value > 0; value -= step) {
        ticks.push_back(-static_cast<std::int64_t>(value));
    }
    for (const std::uint64_t value : Ticks()) {
        ticks.push_back(static_cast<std::int64_t>(value));
    }
    return ticks;
}

AxisScale TwoSidedScale(std::uint64_t largest, std::uint64_t below, std::uint64_t least,
                        int maxSteps) {
    // With 110 over zero, 60 under it, a least of 100 and 5 steps, the sum 170 is scaled in 4
    // steps of 50; the sides then round up to 150 and 100, which take 5.
    const std::uint64_t under = std::max(below, std::uint64_t{1});
    const std::uint64_t over = std::max({largest, least, std::uint64_t{1}});
    // Each side rounds up to a whole step, which may take one step more than the sum.
    const AxisScale both = RoundScale(under + over, 0, std::max(maxSteps - 1, 1));
    const std::uint64_t step = both.step;
    return {(over + step - 1) / step * step, step, (under + step - 1) / step * step};
}

AxisScale RoundScale(std::uint64_t largest, std::uint64_t least, int maxSteps) {
    const std::uint64_t shown = std::max({largest, least, std::uint64_t{1}});
    const std::uint64_t steps = static_cast<std::uint64_t>(std::max(maxSteps, 1));
    // The smallest round step that covers the value in so many steps: 1, 2, 5, 10, 20…
    for (std::uint64_t power = 1;; power *= 10) {
        for (const std::uint64_t factor : {std::uint64_t{1}, std::uint64_t{2}, std::uint64_t{5}}) {
            const std::uint64_t step = factor * power;
            // For 137 in 4 steps, a step of 20 would need 7 and one of 50 needs 3, so the top
            // becomes 150.
            const std::uint64_t top = (shown + step - 1) / step * step;
            if (top / step <= steps) {
                return {top, step};
            }
        }
    }
}

int LabelWidth(std::uint64_t largest, int digitWidth) {
    int digits = 1;
    for (std::uint64_t rest = largest; rest >= 10; rest /= 10) {
        ++digits;
    }
    return (digits + 1) * std::max(digitWidth, 1);
}

} // namespace trainer::history
