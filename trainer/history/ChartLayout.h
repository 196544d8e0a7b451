// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/history/AxisScale.h"
#include "trainer/history/Drawing.h"
#include "trainer/history/RemovalHistory.h"

#include <vector>

namespace trainer::history {

// The chart: the events in the order they came (the event's number on the horizontal
// axis), each removal at its delay, the running mean of the last kRecentCount removals
// as a line, each early cure whose landing came at minus how early it was (the delay
// axis then reaching below a zero line), the early cures still awaiting their landing and
// the landings not removed as marks in two rows below the axis. When the run has more events than
// the width shows, each column stands for several: its removals as a line from the highest delay to
// the lowest, and one mark per row for whatever of the others it holds.
struct ChartDrawing {
    Box plot;
    AxisScale delayScale;
    AxisScale eventScale;
    std::vector<Segment> gridLines; // across the plot at the delay scale's ticks
    std::vector<Label> delayLabels;
    std::vector<Segment> eventTicks;
    std::vector<Label> eventLabels;
    Label unit;
    // A column's removals: from its highest delay to its lowest, one point when equal.
    std::vector<Segment> removals;
    std::vector<Point> runningMean; // a line through the points, left to right
    // A column's landed early cures: from the least early to the most, one point when equal.
    std::vector<Segment> earlyOffsets;
    // Across the plot at zero, while the delay scale reaches below it.
    Segment zeroLine{};
    std::vector<Point> tooEarly; // awaiting their landing
    std::vector<Point> notRemoved;
};

// The least area, in lines of the chart's text, at which its labels have room apart.
inline constexpr int kLeastChartWidthInLines = 20;
inline constexpr int kLeastChartHeightInLines = 10;

ChartDrawing LayOutChart(const RemovalHistory& history, const Area& area);

} // namespace trainer::history
