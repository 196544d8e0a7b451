// SPDX-License-Identifier: MIT
#include "AxisScale.h"

#include <algorithm>

namespace trainer::history {

std::vector<std::uint64_t> AxisScale::Ticks() const {
    std::vector<std::uint64_t> ticks;
    for (std::uint64_t value = 0; value <= top; value += step) {
        ticks.push_back(value);
    }
    return ticks;
}

AxisScale RoundScale(std::uint64_t largest, std::uint64_t least, int maxSteps) {
    const std::uint64_t shown = std::max({largest, least, std::uint64_t{1}});
    const std::uint64_t steps = static_cast<std::uint64_t>(std::max(maxSteps, 1));
    // The smallest round step that covers the value in so many steps: 1, 2, 5, 10, 20…
    for (std::uint64_t power = 1;; power *= 10) {
        for (const std::uint64_t factor : {std::uint64_t{1}, std::uint64_t{2}, std::uint64_t{5}}) {
            const std::uint64_t step = factor * power;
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
