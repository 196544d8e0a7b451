// SPDX-License-Identifier: MIT
#include "ChartLayout.h"

#include "HistoryFigures.h"
#include "HistoryTexts.h"
#include "ScaleMapping.h"
#include "StripLayout.h"

#include <algorithm>
#include <string>

namespace trainer::history {

namespace {

// Turns the history into pixel positions for a chart, without drawing anything. The label widths
// and line height fix the plot's edges first, the edges decide how many steps each axis has room
// for, and the scales then give the two mappings that place every tick and mark. ColumnLevel
// chooses how many events share a column, and one pass over those columns, oldest first, fills the
// marks and the running mean. The two least tops keep the axes from shrinking to a few units when
// the run is short or its delays are small.
constexpr std::uint64_t kLeastDelayTop = 100;
constexpr std::uint64_t kLeastEventTop = 10;
// The narrowest a column may be: finer, its marks would run together.
constexpr int kColumnPixels = 2;

// The finest level of columns at least kColumnPixels wide on this scale.
std::size_t ColumnLevel(const EventColumns& columns, const ScaleMapping& toX) {
    std::size_t level = 0;
    // Each level doubles the events in a column. With 600 pixels for a scale up to 1000, one event
    // takes 0.6 pixels and two take 1.2, so level 2 is chosen, at 2.4. The search stops at the
    // coarsest level even if its column is narrower.
    while (level + 1 < columns.LevelCount() &&
           static_cast<double>(std::uint64_t{1} << level) * toX.span <
               static_cast<double>(kColumnPixels) * static_cast<double>(toX.top)) {
        ++level;
    }
    return level;
}

} // namespace

ChartDrawing LayOutChart(const RemovalHistory& history, const Area& area) {
    const DelayFigures& delays = history.Delays();
    const EventColumns& columns = history.Columns();
    const int line = std::max(area.lineHeight, 1);
    const int gap = 2 * std::max(area.digitWidth, 1);
    const std::uint64_t largestDelay =
        std::max<std::uint64_t>(delays.Count() > 0 ? delays.Worst() : 0, kLeastDelayTop);
    const std::uint64_t largestEvent =
        std::max<std::uint64_t>(columns.EventCount(), kLeastEventTop);
    const int eventLabelWidth = LabelWidth(largestEvent, area.digitWidth);
    const auto& earlyCounts = history.EarlyCounts();
    const bool twoSided = !earlyCounts.empty();
    // The last key is taken as the greatest distance before a landing, which decides how far the
    // scale reaches below zero.
    const std::uint64_t earliest = twoSided ? earlyCounts.rbegin()->first : 0;
    // The delays' numbers left of the plot (a negative one a minus wider), the last
    // event's centred on its right edge.
    const int delayLabelWidth =
        twoSided ? LabelWidth(std::max(largestDelay, earliest), area.digitWidth) +
                       std::max(area.digitWidth, 1)
                 : LabelWidth(largestDelay, area.digitWidth);
    // The delay labels end 4 pixels left of the plot, so 2 of these 6 remain at the area's edge.
    const int left = delayLabelWidth + 6;
    // An area too small for the margins still gets a plot one pixel wide, so the horizontal span
    // stays above zero; axisY does the same for the height.
    const int right = std::max(area.width - std::max(line, eventLabelWidth / 2 + 2), left + 1);
    const int top = line + line / 2;
    // Below the axis come two rows of marks half a line apart and then the event numbers. With
    // lines of 16 pixels the axis lies 42 above the bottom edge, and the numbers fill the span
    // from 18 to 2 above it.
    const int axisY = std::max(area.height - (5 * line) / 2 - 2, top + 1);
    const int earlyRow = axisY + line / 2;
    const int notRemovedRow = axisY + line;
    const int labelTop = axisY + (3 * line) / 2;

    ChartDrawing chart;
    chart.plot = {left, top, right - left, axisY - top};
    // Two text lines for each step keep neighbouring delay labels apart: a plot 160 pixels high
    // with lines of 16 gets at most 5 steps.
    const int delaySteps = std::max(1, (axisY - top) / (2 * line));
    chart.delayScale = twoSided ? TwoSidedScale(largestDelay, earliest, kLeastDelayTop, delaySteps)
                                : RoundScale(largestDelay, kLeastDelayTop, delaySteps);
    chart.eventScale = RoundScale(largestEvent, kLeastEventTop,
                                  std::max(1, (right - left) / (eventLabelWidth + gap)));
    const std::uint64_t range = chart.delayScale.below + chart.delayScale.top;
    // The span is negative because y grows downwards while delays grow upwards. The range counts
    // both sides of zero, so early offsets and delays share one mapping.
    const ScaleMapping toY{axisY, top - axisY, range, static_cast<double>(chart.delayScale.below)};
    const int zeroY = toY(0.0);
    const ScaleMapping toX{left, right - left, chart.eventScale.top};

    for (const std::int64_t tick : chart.delayScale.SignedTicks()) {
        const int y = toY(static_cast<double>(tick));
        chart.gridLines.push_back({{left, y}, {right, y}});
        chart.delayLabels.push_back({{left - 4, y}, Anchor::RightMiddle, TickText(tick)});
    }
    if (twoSided) {
        chart.zeroLine = {{left, zeroY}, {right, zeroY}};
    }
    for (const std::uint64_t tick : chart.eventScale.Ticks()) {
        const int x = toX(static_cast<double>(tick));
        chart.eventTicks.push_back({{x, axisY}, {x, axisY + 3}});
        chart.eventLabels.push_back({{x, labelTop}, Anchor::TopCenter, std::to_string(tick)});
    }
    chart.unit = {{left - 4, line / 2}, Anchor::RightMiddle, std::string(texts::kMilliseconds)};

    // Without events the axes, labels and unit are still returned, so an empty history shows an
    // empty chart.
    if (columns.EventCount() == 0) {
        return chart;
    }
    const std::size_t level = ColumnLevel(columns, toX);
    const std::uint64_t width = std::uint64_t{1} << level;
    const std::uint64_t events = columns.EventCount();
    std::size_t removalsSoFar = 0;
    const std::vector<Column>& shown = columns.Level(level);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Column& column = shown[i];
        // Events are numbered from 1; a column stands at the middle of its numbers.
        const std::uint64_t first = i * width + 1;
        // The last column may be part full. Of 10 events in fours it holds 9 and 10 and stands at
        // 9.5; without the limit it would stand at 10.5, past the last event.
        const std::uint64_t last = std::min((i + 1) * width, events);
        const int x = toX(static_cast<double>(first + last) / 2.0);
        if (column.removals > 0) {
            chart.removals.push_back({{x, toY(column.highestDelay)}, {x, toY(column.lowestDelay)}});
            removalsSoFar += column.removals;
        }
        // The count so far doubles as a position in the delays, which works only while they are
        // stored in the order of the events' removals. After 25 removals the point is the mean of
        // delays 16 to 25. A column without removals repeats the previous mean, and nothing is
        // drawn before the first removal.
        if (removalsSoFar > 0) {
            chart.runningMean.push_back({x, toY(delays.MeanOfLast(kRecentCount, removalsSoFar))});
        }
        if (column.earlyLanded > 0) {
            chart.earlyOffsets.push_back({{x, toY(-static_cast<double>(column.leastEarly))},
                                          {x, toY(-static_cast<double>(column.mostEarly))}});
        }
        if (column.tooEarly > 0) {
            chart.tooEarly.push_back({x, earlyRow});
        }
        if (column.notRemoved > 0) {
            chart.notRemoved.push_back({x, notRemovedRow});
        }
    }
    return chart;
}

} // namespace trainer::history
