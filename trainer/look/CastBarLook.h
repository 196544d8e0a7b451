// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/CastBar.h"
#include "trainer/desktop/PixelRect.h"
#include "trainer/look/Rgb.h"

#include <array>
#include <string>

// A cast bar as the design draws it: red from the left in proportion Position / Max,
// with no background of its own beside the fill, where its window's white shows, and
// the bar's text centred over both in the inverse of what lies under it. Both frontends
// paint what this says.
namespace trainer::look {

inline constexpr FontLook kBarFont{"Tahoma", 15};
inline constexpr Rgb kBarFill = kRed;
inline constexpr Rgb kBarWindowBackground = kWhite;

// The colour that, drawn over `colour`, stands out most: each channel turned over.
Rgb Inverse(const Rgb& colour);

// The columns of a bar `width` pixels wide that are filled, counted from the left.
int FilledColumns(const CastBar& bar, int width);

// One side of the fill's edge: its area, its colour, and the colour of the part of the
// text that lies over it.
struct BarSide {
    PixelRect area;
    Rgb background;
    Rgb text;
    friend bool operator==(const BarSide&, const BarSide&) = default;
};

// The filled side, then the rest, where the window's `background` shows, for a bar of
// `width` x `height` with `filled` columns. A frontend fills each side and draws the
// text twice, clipped to each in turn, so a letter cut by the edge changes colour where
// the background under it does.
std::array<BarSide, 2> BarSides(int filled, int width, int height, const Rgb& background);

// What a bar shows once the repaints asked for so far are done.
struct ShownBar {
    int filled = 0;
    std::string text;
};

// What a frontend repaints for a bar that shows `shown` to show `bar`, `width` pixels
// wide; `shown` then holds what the bar will show. A long cast moves the fill by a
// fraction of a pixel on most ticks: then nothing. Otherwise only the columns the fill's
// edge has crossed, left and right of which nothing changes (the text's halves
// included), or the whole bar when its text is new.
struct BarRepaint {
    bool whole = false;
    int fromColumn = 0; // the crossed columns, [fromColumn, toColumn)
    int toColumn = 0;
    bool Nothing() const { return !whole && fromColumn == toColumn; }
    friend bool operator==(const BarRepaint&, const BarRepaint&) = default;
};
BarRepaint Follow(ShownBar& shown, const CastBar& bar, int width);

} // namespace trainer::look
