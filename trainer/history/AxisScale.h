// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

namespace trainer::history {

// An axis from 0 to `top` marked every `step`, both round numbers (1, 2 or 5 times a
// power of ten), with `top` the first mark at or past the largest value shown. In 64
// bits: the top for a 32-bit value may lie past 32 bits.
struct AxisScale {
    std::uint64_t top;
    std::uint64_t step;
    // A scale that reaches below zero runs from minus this (a multiple of the step) on.
    std::uint64_t below = 0;

    // From 0 up to the top.
    std::vector<std::uint64_t> Ticks() const;
    // From minus `below` up to the top.
    std::vector<std::int64_t> SignedTicks() const;
};

// The roundest scale that holds `largest` (at least `least`, and at least 1) with at
// most `maxSteps` steps (at least one) between 0 and its top.
AxisScale RoundScale(std::uint64_t largest, std::uint64_t least, int maxSteps);

// A scale from below zero up: the roundest step with which `below` (at least 1) under
// zero and `largest` (at least `least`) over it take at most `maxSteps` steps in all.
AxisScale TwoSidedScale(std::uint64_t largest, std::uint64_t below, std::uint64_t least,
                        int maxSteps);

// The pixels a tick's number takes on a scale that holds `largest`: its top may have one
// digit more.
int LabelWidth(std::uint64_t largest, int digitWidth);

} // namespace trainer::history
