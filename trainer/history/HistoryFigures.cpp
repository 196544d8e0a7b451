// SPDX-License-Identifier: MIT
#include "HistoryFigures.h"

#include "HistoryTexts.h"

#include <cmath>
#include <cstdint>

namespace trainer::history {

namespace {

// Every whole-millisecond figure of the history, shown or saved, is rounded the same way:
// to the nearest, halves up. (The statistics list's average cuts, as the trainer has it;
// the history is a view of its own and reads best as the nearest millisecond.)
std::string Rounded(double ms) {
    return std::to_string(static_cast<std::uint64_t>(std::floor(ms + 0.5)));
}

} // namespace

std::vector<FigureLine> FigureLines(const RemovalHistory& history) {
    const DelayFigures& delays = history.Delays();
    std::vector<FigureLine> lines{
        {std::string(texts::kRemovals), std::to_string(delays.Count())},
        {std::string(texts::kTooEarly), std::to_string(history.TooEarlyCount())},
        {std::string(texts::kNotRemoved), std::to_string(history.NotRemovedCount())},
    };
    const bool any = delays.Count() > 0;
    const auto figure = [&](std::string_view name, auto value) {
        lines.push_back({std::string(name), any ? value() : std::string(texts::kNoValue)});
    };
    figure(texts::kBest, [&] { return std::to_string(delays.Best()); });
    figure(texts::kMedian, [&] { return Rounded(delays.Median()); });
    figure(texts::kMean, [&] { return Rounded(delays.Mean()); });
    figure(texts::kSpread, [&] { return Rounded(delays.Spread()); });
    figure(texts::kMeanOfLastTen,
           [&] { return Rounded(delays.MeanOfLast(kRecentCount, delays.Count())); });
    return lines;
}

} // namespace trainer::history
