// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>
#include <cstdint>

namespace trainer::history {

// A value from -`below` to `top` - `below` onto the pixels from `origin` over `span`
// (negative: upwards). Counted from the scale's first end, both ends land on their pixel
// exactly, whatever the rounding of zero between them.
struct ScaleMapping {
    int origin;
    int span;
    std::uint64_t top;
    double below = 0.0;

    int operator()(double value) const {
        return origin +
               static_cast<int>(std::lround((value + below) * span / static_cast<double>(top)));
    }
};

} // namespace trainer::history
