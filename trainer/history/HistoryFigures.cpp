// SPDX-License-Identifier: MIT
#include "HistoryFigures.h"

#include "HistoryTexts.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace trainer::history {

namespace {

// Every whole-millisecond figure of the history, shown or saved, is rounded the same way:
// to the nearest, halves up. (The statistics list's average cuts, as the trainer has it;
// the history is a view of its own and reads best as the nearest millisecond.)
std::string Rounded(double ms) {
    return std::to_string(static_cast<std::uint64_t>(std::floor(ms + 0.5)));
}

// An offset, with the typographic minus the window's other negative numbers have.
std::string SignedRounded(double ms) {
    const auto rounded = static_cast<std::int64_t>(std::floor(ms + 0.5));
    if (rounded < 0) {
        return std::string(texts::kMinus) + std::to_string(-rounded);
    }
    return std::to_string(rounded);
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

std::vector<FigureLine> AttemptFigureLines(const RemovalHistory& history) {
    std::vector<FigureLine> lines;
    const AttemptFigures& attempts = history.Attempts();
    const auto attempt = [&](std::string_view name, auto value) {
        lines.push_back(
            {std::string(name), attempts.Count() > 0 ? value() : std::string(texts::kNoValue)});
    };
    attempt(texts::kAttemptMean, [&] { return SignedRounded(attempts.Mean()); });
    attempt(texts::kAttemptMedian, [&] { return SignedRounded(attempts.Median()); });
    attempt(texts::kAttemptSpread, [&] { return Rounded(attempts.Spread()); });
    attempt(texts::kEarlyShare, [&] { return Rounded(attempts.EarlyShare()); });
    return lines;
}

std::vector<FigureLine> WindowFigureLines(const RemovalHistory& history) {
    std::vector<FigureLine> lines = FigureLines(history);
    for (FigureLine& line : AttemptFigureLines(history)) {
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace trainer::history
