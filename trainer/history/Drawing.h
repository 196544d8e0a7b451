// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// What a frontend draws of the history, in pixels of the area it is given (x to the
// right, y down, 0,0 its top left corner).
namespace trainer::history {

struct Point {
    int x;
    int y;
    bool operator==(const Point&) const = default;
};

struct Segment {
    Point from;
    Point to;
    bool operator==(const Segment&) const = default;
};

struct Box {
    int left;
    int top;
    int width;
    int height;
    bool operator==(const Box&) const = default;
};

// Where a text goes: which of its points lies at `at`.
enum class Anchor {
    TopCenter,    // below the point, centred on it
    BottomCenter, // above the point, centred on it
    RightMiddle,  // ending at the point, centred on it vertically
    Center,
};

struct Label {
    Point at;
    Anchor anchor;
    std::string text; // UTF-8
    bool operator==(const Label&) const = default;
};

// The area a drawing is laid out in, the height of a line of its text and the width of
// one of its digits (a font's digits are as wide as each other).
struct Area {
    int width;
    int height;
    int lineHeight;
    int digitWidth;
};

} // namespace trainer::history
