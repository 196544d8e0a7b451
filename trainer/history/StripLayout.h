// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/history/AxisScale.h"
#include "trainer/history/Drawing.h"
#include "trainer/history/RemovalHistory.h"

#include <cstdint>
#include <string>
#include <vector>

namespace trainer::history {

// The strip: every removal a mark at its delay on an axis in ms from 0, the last
// kRecentCount ones strong, the older ones weak; the mean and the median marked across
// it. An early cure is counted in a zone of its own left of the axis until its landing
// comes; from then on it is a mark at minus how early it was, and the axis reaches below
// zero far enough for the earliest, zero marked across it.
struct StripDrawing {
    Box earlyZone;
    Label earlyName;
    Label earlyCount;
    AxisScale scale; // below zero only once an early cure has its offset
    Segment axis;
    std::vector<Segment> ticks;
    std::vector<Label> tickLabels;
    Label unit;
    // At most one weak mark per pixel of the axis: a long run draws only what shows.
    std::vector<Segment> olderMarks;
    std::vector<Segment> recentMarks;
    // The mean's and the median's lines and names, when there is a removal.
    std::vector<Segment> averageLines;
    std::vector<Label> averageNames;
    // Zero across the marks' height, and the landed early cures at most one per pixel:
    // both empty while the axis starts at zero.
    Segment zero{};
    std::vector<Segment> earlyMarks;
};

// A tick's number, a negative one with the typographic minus.
std::string TickText(std::int64_t value);

StripDrawing LayOutStrip(const RemovalHistory& history, const Area& area);

} // namespace trainer::history
