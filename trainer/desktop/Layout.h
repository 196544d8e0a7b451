// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/desktop/PixelRect.h"

#include <span>
#include <vector>

namespace trainer {

// One window of the program's layout: its outer rectangle on the screens, and whether
// the player chose its place (one kept from an earlier run, or a move of this run's).
struct LaidOutWindow {
    PixelRect Outer;
    bool Chosen = false;
};

// Where the windows go on a desktop whose usable areas are `areas`. `windows` holds the
// main window first, then the windows that float beside it in the design's order (the
// mob's bar, the character's bar, the cure button); each one's outer rectangle is given
// where the design, scaled as the screens show it, puts it, or where the player chose.
// The result holds their new outer rectangles in the same order; sizes never change.
//
// A chosen place is the player's: it is only moved onto the screens, alone (FitToScreens).
// The others fit as a group: the design's layout moves as one, the least distance that
// brings the rectangle around them onto one screen, so each keeps its place beside the
// others. Only where that rectangle is larger than any screen does each fit alone: the
// main window moves onto its screen the least distance; the floating windows without a
// chosen place stand one after another in the design's order, kLayoutGap apart and that
// far from the main window, in the first band of the main window's screen that holds
// them: a column left of it, a row above it, a column right of it, a row below it. Where
// none does, each floating window moves onto the screens alone, and may cover another.
std::vector<PixelRect> FitLayout(std::span<const LaidOutWindow> windows,
                                 std::span<const PixelRect> areas);

// The space left between windows laid out alone.
inline constexpr int kLayoutGap = 8;

} // namespace trainer
