// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/history/AxisScale.h"
#include "trainer/history/Drawing.h"
#include "trainer/history/RemovalHistory.h"

#include <vector>

namespace trainer::history {

// The strip: every removal a mark at its delay on an axis in ms from 0, the last
// kRecentCount ones strong, the older ones weak; the mean and the median marked across
// it; the early cures counted in a zone of their own left of the axis.
struct StripDrawing {
    Box earlyZone;
    Label earlyName;
    Label earlyCount;
    AxisScale scale;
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
};

StripDrawing LayOutStrip(const RemovalHistory& history, const Area& area);

} // namespace trainer::history
