// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>
#include <cstdint>

namespace trainer::history {

// A value from 0 to `top` onto the pixels from `origin` over `span` (negative: upwards).
struct ScaleMapping {
    int origin;
    int span;
    std::uint64_t top;

    int operator()(double value) const {
        return origin + static_cast<int>(std::lround(value * span / static_cast<double>(top)));
    }
};

} // namespace trainer::history
