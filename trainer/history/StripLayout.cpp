// SPDX-License-Identifier: MIT
#include "StripLayout.h"

#include "HistoryFigures.h"
#include "HistoryTexts.h"
#include "ScaleMapping.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace trainer::history {

namespace {

// The scale's smallest top, so that a few quick removals do not fill the axis.
constexpr std::uint64_t kLeastTop = 100;

// The weak marks, one per pixel column that holds a delay: the first delay of each
// column found in the ordered counts, the rest of the column skipped in one search.
std::vector<Segment> OlderMarks(const RemovalHistory& history, const ScaleMapping& toX, int top,
                                int bottom) {
    std::vector<Segment> marks;
    const auto& counts = history.DelayCounts();
    auto delay = counts.begin();
    while (delay != counts.end()) {
        const int x = toX(delay->first);
        marks.push_back({{x, top}, {x, bottom}});
        // The least delay that lands on a later column: toX(d) >= x + 1 holds from
        // d >= (x + 0.5 - origin) * top / span on.
        const double next = (x + 0.5 - toX.origin) * static_cast<double>(toX.top) / toX.span;
        const auto least = static_cast<std::uint64_t>(std::max(0.0, std::ceil(next)));
        const auto after = std::max<std::uint64_t>(least, std::uint64_t{delay->first} + 1);
        if (after > UINT32_MAX) {
            break;
        }
        delay = counts.lower_bound(static_cast<std::uint32_t>(after));
    }
    return marks;
}

// One mark per pixel column that holds a landed early cure, at minus how early it was.
std::vector<Segment> EarlyMarks(const RemovalHistory& history, const ScaleMapping& toX, int top,
                                int bottom) {
    std::vector<Segment> marks;
    for (const auto& [earlyBy, count] : history.EarlyCounts()) {
        const int x = toX(-static_cast<double>(earlyBy));
        if (marks.empty() || marks.back().from.x != x) {
            marks.push_back({{x, top}, {x, bottom}});
        }
    }
    return marks;
}

} // namespace

std::string TickText(std::int64_t value) {
    if (value < 0) {
        return std::string(texts::kMinus) + std::to_string(-value);
    }
    return std::to_string(value);
}

StripDrawing LayOutStrip(const RemovalHistory& history, const Area& area) {
    const int line = std::max(area.lineHeight, 1);
    const int zoneWidth = 4 * line;
    const int meanRow = line;
    const int medianRow = 2 * line + 2;
    const int markTop = medianRow + 2;
    const int axisY = std::max(area.height - 2 * line, markTop + 1);
    const DelayFigures& delays = history.Delays();
    const std::uint64_t largest =
        std::max<std::uint64_t>(delays.Count() > 0 ? delays.Worst() : 0, kLeastTop);
    const auto& earlyCounts = history.EarlyCounts();
    const bool twoSided = !earlyCounts.empty();
    const std::uint64_t earliest = twoSided ? earlyCounts.rbegin()->first : 0;
    // A negative number has its minus, as wide as a digit, more.
    const int labelWidth = twoSided ? LabelWidth(std::max(largest, earliest), area.digitWidth) +
                                          std::max(area.digitWidth, 1)
                                    : LabelWidth(largest, area.digitWidth);
    const int gap = 2 * std::max(area.digitWidth, 1);
    const int left = zoneWidth + line;
    // The last tick's number, centred on the axis's end, still inside.
    const int right = std::max(area.width - labelWidth / 2 - 2, left + 1);
    const int span = right - left;

    StripDrawing strip;
    strip.earlyZone = {0, markTop, zoneWidth, axisY - markTop};
    const int zoneMiddle = (markTop + axisY) / 2;
    strip.earlyName = {
        {zoneWidth / 2, zoneMiddle - line / 2}, Anchor::Center, std::string(texts::kEarlyZone)};
    strip.earlyCount = {{zoneWidth / 2, zoneMiddle + line / 2},
                        Anchor::Center,
                        std::to_string(history.EarlyAwaitingLanding())};

    const int steps = std::max(1, span / (labelWidth + gap));
    strip.scale = twoSided ? TwoSidedScale(largest, earliest, kLeastTop, steps)
                           : RoundScale(largest, kLeastTop, steps);
    const std::uint64_t range = strip.scale.below + strip.scale.top;
    const ScaleMapping toX{left, span, range, static_cast<double>(strip.scale.below)};
    const int zeroX = toX(0.0);
    strip.axis = {{left, axisY}, {right, axisY}};
    for (const std::int64_t tick : strip.scale.SignedTicks()) {
        const int x = toX(static_cast<double>(tick));
        strip.ticks.push_back({{x, axisY}, {x, axisY + 3}});
        strip.tickLabels.push_back({{x, axisY + 4}, Anchor::TopCenter, TickText(tick)});
    }
    if (twoSided) {
        strip.zero = {{zeroX, markTop}, {zeroX, axisY}};
        strip.earlyMarks = EarlyMarks(history, toX, markTop, axisY);
    }
    strip.unit = {{zoneWidth / 2, axisY + 4}, Anchor::TopCenter, std::string(texts::kMilliseconds)};

    const int weakTop = markTop + (axisY - markTop) / 3;
    strip.olderMarks = OlderMarks(history, toX, weakTop, axisY);
    const std::size_t count = delays.Count();
    for (std::size_t i = count - std::min(count, kRecentCount); i < count; ++i) {
        const int x = toX(delays.Delay(i));
        strip.recentMarks.push_back({{x, markTop}, {x, axisY}});
    }
    if (count > 0) {
        const int meanX = toX(delays.Mean());
        const int medianX = toX(delays.Median());
        strip.averageLines = {{{meanX, meanRow}, {meanX, axisY}},
                              {{medianX, medianRow}, {medianX, axisY}}};
        strip.averageNames = {
            {{meanX, meanRow}, Anchor::BottomCenter, std::string(texts::kMeanMarker)},
            {{medianX, medianRow}, Anchor::BottomCenter, std::string(texts::kMedianMarker)}};
    }
    return strip;
}

} // namespace trainer::history
