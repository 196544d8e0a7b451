// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/history/RemovalHistory.h"

#include <cstddef>
#include <string>
#include <vector>

namespace trainer::history {

inline constexpr std::size_t kRecentCount = 10;

struct FigureLine {
    std::string name;
    std::string value;
};

// The figures in the order the window lists them, each in whole milliseconds. The mean
// and the mean of the last ten are cut to whole milliseconds as the statistics list's
// average is, so the mean here and the average there are one number; the median (of an
// even count, halfway between two delays) and the spread are rounded to the nearest,
// halves up. Without a removal, the figures of delays read kNoValue.
std::vector<FigureLine> FigureLines(const RemovalHistory& history);

} // namespace trainer::history
