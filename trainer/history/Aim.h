// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/history/AttemptFigures.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace trainer::history {

// The aim is drawn from the last so many attempts, so that it follows the player's
// present form rather than their first evening's.
inline constexpr std::size_t kAimWindow = 30;
// Fewer attempts than this tell too little of the spread to aim by.
inline constexpr std::size_t kLeastAimAttempts = 10;
// How far past zero a player of this spread must aim for at most one early cure in
// twenty, in spreads: the 95th percentile of the standard normal distribution.
inline constexpr double kAimSpreads = 1.645;
// The median may stand this far from the aim and still be on target: the bars move in
// steps of 25 ms, so the player cannot see, and so cannot aim at, a finer difference.
inline constexpr double kAimToleranceMs = 25.0;

struct Aim {
    enum class Advice { NeedMore, Later, Earlier, OnTarget };
    Advice advice;
    std::size_t attempts;  // the last ones the aim is drawn from
    std::uint64_t aimMs;   // the delay to aim at, rounded to the nearest
    std::int64_t medianMs; // below zero when most of them came early
    std::uint64_t byMs;    // how much later or earlier, rounded to the nearest
    bool operator==(const Aim&) const = default;
};

// Where to aim, from the last kAimWindow attempts (all of them while there are fewer):
// under a normal model of the offsets with their median and spread, an aim of
// kAimSpreads spreads comes early once in twenty; the advice is how far the median is
// from it. The aim, the median and the distance are 0 while advice is NeedMore.
Aim AimFrom(const AttemptFigures& attempts);

// The aim as the history window says it, one line, UTF-8.
std::string AimText(const Aim& aim);

} // namespace trainer::history
