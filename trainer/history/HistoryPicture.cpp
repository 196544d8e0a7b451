// SPDX-License-Identifier: MIT
#include "trainer/history/HistoryPicture.h"

#include "trainer/history/ChartLayout.h"
#include "trainer/history/StripLayout.h"

#include <algorithm>

namespace trainer::history {

namespace {

// A dot of `reach` pixels round each point of a column, from `top` to `bottom`.
Fill Dot(Point at, int bottom, int reach, const colours::Rgb& colour) {
    // The column may run up or down from its point, so the smaller y becomes the top and the
    // height never goes negative.
    const int top = std::min(at.y, bottom);
    const int height = std::max(at.y, bottom) - top;
    // The extra 1 counts the centre pixel itself. With `at.y` 40, `bottom` 10 and `reach` 2 the
    // box starts at row 8 and is 35 high, so it covers rows 8 to 42, and it is 5 wide.
    return {{at.x - reach, top - reach, 2 * reach + 1, height + 2 * reach + 1}, colour};
}

void AddLines(DrawingList& list, const std::vector<Segment>& segments, const Pen& pen) {
    for (const Segment& segment : segments) {
        list.emplace_back(Line{segment, pen});
    }
}

void AddTexts(DrawingList& list, const std::vector<Label>& labels, const colours::Rgb& colour) {
    for (const Label& label : labels) {
        list.emplace_back(Text{label, colour});
    }
}

} // namespace

DrawingList StripPicture(const RemovalHistory& history, const Area& area, int strongWidth) {
    const StripDrawing strip = LayOutStrip(history, area);
    DrawingList list;
    // The background fills the whole area, so it has to come first: whatever stood before it in
    // the list would be painted over.
    list.emplace_back(Fill{{0, 0, area.width, area.height}, colours::kBackground});
    list.emplace_back(Fill{strip.earlyZone, colours::kEarlyZone});
    list.emplace_back(Text{strip.earlyName, colours::kEarly});
    list.emplace_back(Text{strip.earlyCount, colours::kEarly});
    // The averages under the marks: a removal at the mean still shows.
    const colours::Rgb averageColours[] = {colours::kMean, colours::kMedian};
    // One index picks the line, its name and its colour, so LayOutStrip must keep the mean first
    // and the median second, as the colours are here. Before the first removal there are no lines
    // and the loop adds nothing.
    for (std::size_t i = 0; i < strip.averageLines.size(); ++i) {
        list.emplace_back(Line{strip.averageLines[i], {averageColours[i], 1, true}});
        list.emplace_back(Text{strip.averageNames[i], averageColours[i]});
    }
    // LayOutStrip sets `zero` only together with the early marks; without them it is still the
    // default segment and must not be drawn.
    if (!strip.earlyMarks.empty()) {
        list.emplace_back(Line{strip.zero, {colours::kAxis}});
    }
    AddLines(list, strip.earlyMarks, {colours::kEarly, strongWidth});
    // The older marks include the recent delays too, so the recent ones are added after them and
    // cover their weak marks.
    AddLines(list, strip.olderMarks, {colours::kOlder});
    AddLines(list, strip.recentMarks, {colours::kRecent, strongWidth});
    // The marks reach down onto the axis's own row, so the axis follows them to stay unbroken.
    list.emplace_back(Line{strip.axis, {colours::kAxis}});
    AddLines(list, strip.ticks, {colours::kAxis});
    AddTexts(list, strip.tickLabels, colours::kAxis);
    list.emplace_back(Text{strip.unit, colours::kAxis});
    return list;
}

DrawingList ChartPicture(const RemovalHistory& history, const Area& area, int strongWidth) {
    const ChartDrawing chart = LayOutChart(history, area);
    DrawingList list;
    list.emplace_back(Fill{{0, 0, area.width, area.height}, colours::kBackground});
    AddLines(list, chart.gridLines, {colours::kGrid});
    const Box& plot = chart.plot;
    const int right = plot.left + plot.width;
    const int bottom = plot.top + plot.height;
    list.emplace_back(Line{{{plot.left, bottom}, {right, bottom}}, {colours::kAxis}});
    list.emplace_back(Line{{{plot.left, plot.top}, {plot.left, bottom}}, {colours::kAxis}});
    // With nothing below zero the scale starts at zero, and no separate line is needed.
    if (chart.delayScale.below > 0) {
        list.emplace_back(Line{chart.zeroLine, {colours::kAxis}});
    }
    AddLines(list, chart.eventTicks, {colours::kAxis});
    AddTexts(list, chart.delayLabels, colours::kAxis);
    AddTexts(list, chart.eventLabels, colours::kAxis);
    list.emplace_back(Text{chart.unit, colours::kAxis});
    // `from` is the removal's point; of `to` only the y counts, as the column's other end.
    for (const Segment& removal : chart.removals) {
        list.emplace_back(Dot(removal.from, removal.to.y, strongWidth, colours::kRecent));
    }
    if (!chart.runningMean.empty()) {
        list.emplace_back(
            Polyline{chart.runningMean, {colours::kRunningMean, strongWidth, false, true}});
    }
    for (const Segment& early : chart.earlyOffsets) {
        list.emplace_back(Dot(early.from, early.to.y, strongWidth, colours::kEarly));
    }
    // With the same y for both ends the column has no height, leaving a square: 5 by 5 pixels for
    // a `strongWidth` of 2.
    for (const Point& point : chart.tooEarly) {
        list.emplace_back(Dot(point, point.y, strongWidth, colours::kEarly));
    }
    for (const Point& point : chart.notRemoved) {
        list.emplace_back(Dot(point, point.y, strongWidth, colours::kNotRemoved));
    }
    return list;
}

Box PlaceText(const Label& label, int textWidth, int textHeight) {
    switch (label.anchor) {
    case Anchor::TopCenter:
        return {label.at.x - textWidth / 2, label.at.y, textWidth, textHeight};
    case Anchor::BottomCenter:
        return {label.at.x - textWidth / 2, label.at.y - textHeight, textWidth, textHeight};
    case Anchor::RightMiddle:
        // The text ends just left of the label's point: at x 50, a text 15 wide takes columns 35
        // to 49.
        return {label.at.x - textWidth, label.at.y - textHeight / 2, textWidth, textHeight};
    case Anchor::Center:
        break;
    }
    return {label.at.x - textWidth / 2, label.at.y - textHeight / 2, textWidth, textHeight};
}

} // namespace trainer::history
