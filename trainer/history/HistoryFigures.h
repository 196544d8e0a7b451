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

// The figures of every attempt with an offset (the removals and the early cures whose
// landing came): the mean and the median offset (a negative one with a typographic
// minus), their spread and the early share in per cent, all rounded to the nearest,
// halves up; kNoValue before the first attempt.
std::vector<FigureLine> AttemptFigureLines(const RemovalHistory& history);

// What the window lists: the removals' figures, then the attempts'.
std::vector<FigureLine> WindowFigureLines(const RemovalHistory& history);

} // namespace trainer::history
