// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/history/Colours.h"
#include "trainer/history/Drawing.h"
#include "trainer/history/RemovalHistory.h"

#include <variant>
#include <vector>

// The strip and the chart as an ordered list of what to draw, each thing with its pen or
// colour: a frontend paints the list from first to last and decides nothing of its own.
namespace trainer::history {

// A dashed line: so many pixels drawn, then so many left out, over and over.
struct DashPattern {
    int drawn;
    int gap;
};
inline constexpr DashPattern kDash{4, 2};

struct Pen {
    colours::Rgb colour;
    int width = 1;
    bool dashed = false;
    // Drawn with its edges smoothed, where the toolkit can.
    bool smooth = false;
    bool operator==(const Pen&) const = default;
};

// A box filled in one colour.
struct Fill {
    Box box;
    colours::Rgb colour;
    bool operator==(const Fill&) const = default;
};
// A straight line, both its ends included.
struct Line {
    Segment segment;
    Pen pen;
    bool operator==(const Line&) const = default;
};
// Lines through the points, left to right.
struct Polyline {
    std::vector<Point> points;
    Pen pen;
    bool operator==(const Polyline&) const = default;
};
// A text placed as PlaceText says, in the drawing's font.
struct Text {
    Label label;
    colours::Rgb colour;
    bool operator==(const Text&) const = default;
};

using DrawingItem = std::variant<Fill, Line, Polyline, Text>;
using DrawingList = std::vector<DrawingItem>;

// `strongWidth` is how many of the area's pixels a strong line is wide, and a dot
// reaches out from its centre: two design pixels at the frontend's scaling.
DrawingList StripPicture(const RemovalHistory& history, const Area& area, int strongWidth);
DrawingList ChartPicture(const RemovalHistory& history, const Area& area, int strongWidth);

// Where a label's text goes, once the frontend has measured it in its font.
Box PlaceText(const Label& label, int textWidth, int textHeight);

} // namespace trainer::history
