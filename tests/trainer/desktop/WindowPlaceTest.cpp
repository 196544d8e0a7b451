// SPDX-License-Identifier: MIT
#include "trainer/desktop/WindowPlace.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace trainer {

// Checks FitToScreens twice: a table gives exact places for single windows, then a sweep over four
// desktops checks the corners of each result and that fitting it again changes nothing. Rectangles
// are left, top, width and height, and an area's right and bottom edges are the first pixels
// outside it. OnTheDesktop restates that rule on its own, so the sweep does not rely on the code
// under test. PrintTo has to stay in the namespace of PixelRect, outside the unnamed one, for
// GoogleTest to find it and print rectangles in failures.
void PrintTo(const PixelRect& rect, std::ostream* out) {
    *out << rect.Width << "x" << rect.Height << " at " << rect.Left << "," << rect.Top;
}

namespace {

// The main window's design place with its frame, and a cast bar's.
constexpr PixelRect kMain{759, 495, 592, 285};
// Ends at 742 across and 548 down, so it already lies inside k800x600; the case with an empty area
// relies on that to expect no move.
constexpr PixelRect kBar{498, 516, 244, 32};

constexpr PixelRect kFullHd{0, 0, 1920, 1080};
constexpr PixelRect k800x600{0, 0, 800, 600};
constexpr PixelRect k1366x768TaskBar{0, 0, 1366, 728}; // a 40 px task bar at the bottom
constexpr PixelRect kTopPanel{0, 28, 1280, 692};       // a 28 px panel at the top
constexpr PixelRect kLeftScreen{0, 0, 1280, 1024};
constexpr PixelRect kRightScreen{1280, 0, 1920, 1080};

// A move is the smallest that brings the window inside one area: off k800x600, kMain goes to 800 -
// 592 = 208 and 600 - 285 = 315.
TEST(FitToScreens, KeepsAPlaceOnTheDesktopElseMovesTheLeastDistanceInside) {
    struct Case {
        const char* name;
        PixelRect window;
        std::vector<PixelRect> areas;
        PixelRect expected;
    };
    // With two screens, a window whose corners are all covered stays, even across the seam. One
    // that must move goes wholly into the nearer area: from 1200,1040 the right screen is 80 px
    // away, while the left one needs 164 px left and 48 up. A window too large for its area gives
    // up its right or bottom side, never its left or top.
    const Case cases[] = {
        {"a window that fits where it is stays", kMain, {kFullHd}, kMain},
        {"a window touching the area's edges stays",
         {1328, 795, 592, 285},
         {kFullHd},
         {1328, 795, 592, 285}},
        {"off the right and bottom: pulled back just enough",
         kMain,
         {k800x600},
         {208, 315, 592, 285}},
        {"a bar partly off the right only moves left",
         {700, 100, 244, 32},
         {k800x600},
         {556, 100, 244, 32}},
        {"the bottom under a task bar moves up above it",
         kMain,
         {k1366x768TaskBar},
         {759, 443, 592, 285}},
        {"under a top panel moves down below it",
         {40, 10, 244, 32},
         {kTopPanel},
         {40, 28, 244, 32}},
        {"off the left and top: pulled onto the screen",
         {-50, -20, 244, 32},
         {kFullHd},
         {0, 0, 244, 32}},
        {"wider than the screen: its left edge on the screen's",
         {300, 100, 900, 200},
         {k800x600},
         {0, 100, 900, 200}},
        {"larger than the screen: its top-left corner on the screen's",
         {300, 300, 900, 700},
         {k800x600},
         {0, 0, 900, 700}},
        {"on the second screen stays",
         {2000, 500, 244, 32},
         {kLeftScreen, kRightScreen},
         {2000, 500, 244, 32}},
        {"across two screens stays",
         {1200, 500, 244, 32},
         {kLeftScreen, kRightScreen},
         {1200, 500, 244, 32}},
        {"below the shorter screen: onto the nearer one",
         {1200, 1040, 244, 32},
         {kLeftScreen, kRightScreen},
         {1280, 1040, 244, 32}},
        {"partly below the shorter screen only: into it",
         {100, 1000, 244, 32},
         {kLeftScreen, kRightScreen},
         {100, 992, 244, 32}},
        {"on a screen that went away: onto the one left",
         {2000, 500, 244, 32},
         {kLeftScreen},
         {1036, 500, 244, 32}},
        {"no screen known: the place stays", kBar, {}, kBar},
        {"an empty area is no screen", kBar, {{0, 0, 0, 0}, k800x600}, kBar},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FitToScreens(c.window, c.areas), c.expected);
    }
}

bool OnTheDesktop(int x, int y, const std::vector<PixelRect>& areas) {
    for (const PixelRect& area : areas) {
        // The far edges are exclusive, so on an 800 px wide area x 799 is on the desktop and 800
        // is not. Screens that meet at 1280 therefore share no pixel and leave no gap.
        if (x >= area.Left && x < area.Left + area.Width && y >= area.Top &&
            y < area.Top + area.Height) {
            return true;
        }
    }
    return false;
}

// Whatever the screens, a window that can fit ends up with every corner on the desktop,
// and one that is there already never moves.
TEST(FitToScreens, TheResultFitsAndFittingAgainChangesNothing) {
    // Each desktop has room for the 592 x 285 window used below; a smaller area would fail the
    // corner checks even with a correct fit.
    const std::vector<std::vector<PixelRect>> desktops = {
        {k800x600}, {k1366x768TaskBar}, {kTopPanel}, {kLeftScreen, kRightScreen}};
    for (const auto& areas : desktops) {
        // Starts and ends well outside every desktop, whose furthest right edge is 3200, so
        // windows come from all sides as well as from inside.
        for (int left = -1000; left <= 4000; left += 250) {
            for (int top = -800; top <= 2000; top += 200) {
                const PixelRect window{left, top, 592, 285};
                SCOPED_TRACE(::testing::PrintToString(window));
                const PixelRect fitted = FitToScreens(window, areas);
                // The last pixel is one before the far edge: a window at 208 that is 592 wide ends
                // at pixel 799. Without the - 1, a window flush with the edge would count as off
                // the desktop.
                for (const int x : {fitted.Left, fitted.Left + fitted.Width - 1}) {
                    for (const int y : {fitted.Top, fitted.Top + fitted.Height - 1}) {
                        EXPECT_TRUE(OnTheDesktop(x, y, areas)) << "corner " << x << "," << y;
                    }
                }
                // The fitted window is one that is already in place, so this also checks that such
                // a window stays put.
                EXPECT_EQ(FitToScreens(fitted, areas), fitted);
            }
        }
    }
}

} // namespace
} // namespace trainer
