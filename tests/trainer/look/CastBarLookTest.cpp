// SPDX-License-Identifier: MIT
#include "trainer/look/CastBarLook.h"

#include <gtest/gtest.h>

namespace {

using trainer::CastBar;
using namespace trainer::look;

// One row of the proportion table: a bar's length and position, the width it is drawn in, and the
// column count they must give.
struct FillCase {
    const char* what;
    double max;
    double position;
    int width;
    int filled;
};

// The expected count is position / max * width, rounded with halves going up: 0.5 / 120 * 236 =
// 0.98 gives 1, and 2.5 / 10 * 234 = 58.5 gives 59. The row with a max of 0 must give 0 although
// the proportion would be 0 / 0.
TEST(CastBarLook, FillsTheColumnsInProportionToTheProgressRoundedToTheNearest) {
    const FillCase cases[] = {
        {"an empty mob bar", 120, 0, 236, 0},
        {"the mob bar's first step, 0.98 of a column", 120, 0.5, 236, 1},
        {"the mob bar half way", 120, 60, 236, 118},
        {"a full mob bar", 120, 120, 236, 236},
        {"a quarter of the cure, 58.5 columns, rounds up", 10, 2.5, 234, 59},
        {"the cure's first step, 11.7 columns", 10, 0.5, 234, 12},
        {"a bar of no length shows nothing", 0, 0, 234, 0},
        {"a bar of no width", 10, 5, 0, 0},
    };
    for (const FillCase& fill : cases) {
        CastBar bar;
        bar.SetMax(fill.max);
        bar.SetPosition(fill.position);
        EXPECT_EQ(FilledColumns(bar, fill.width), fill.filled) << fill.what;
    }
}

TEST(CastBarLook, PaintsRedWithCyanTextLeftOfTheEdgeAndTheWindowWithItsInverseRightOfIt) {
    // The two sides meet at the edge with neither gap nor overlap: the right one starts at column
    // 59 and is 234 - 59 = 175 wide.
    const std::array<BarSide, 2> sides = BarSides(59, 234, 25, kBarWindowBackground);
    EXPECT_EQ(sides[0], (BarSide{{0, 0, 59, 25}, {255, 0, 0}, {0, 255, 255}}));
    EXPECT_EQ(sides[1], (BarSide{{59, 0, 175, 25}, {255, 255, 255}, {0, 0, 0}}));

    // An edge at 0 still gives two sides, the left one with no width. The text right of the edge
    // is the background inverted channel by channel: 255 - 0x40 = 0xBF, 255 - 0xC0 = 0x3F, 255 -
    // 0x80 = 0x7F.
    const std::array<BarSide, 2> onGrey = BarSides(0, 100, 20, {0x40, 0xC0, 0x80});
    EXPECT_EQ(onGrey[0], (BarSide{{0, 0, 0, 20}, {255, 0, 0}, {0, 255, 255}}));
    EXPECT_EQ(onGrey[1], (BarSide{{0, 0, 100, 20}, {0x40, 0xC0, 0x80}, {0xBF, 0x3F, 0x7F}}));

    EXPECT_EQ(kBarFont.face, "Tahoma");
    EXPECT_EQ(kBarFont.pixelHeight, 15);
}

struct ChangeCase {
    const char* what;
    ShownBar before;
    double position;
    std::string text;
    BarRepaint repaint;
    int filledAfter;
};

TEST(CastBarLook, RepaintsOnlyTheColumnsTheEdgeCrossedOrAllForANewText) {
    // The cure's bar: 10 units over 234 columns, 23.4 columns a unit.
    const ChangeCase cases[] = {
        {"a step within a column", {12, "Исцеление"}, 0.5, "Исцеление", {false, 12, 12}, 12},
        {"a step into the next columns", {12, "Исцеление"}, 1, "Исцеление", {false, 12, 23}, 23},
        {"a bar pulled back by a shorter cast time",
         {200, "Исцеление"},
         5,
         "Исцеление",
         {false, 117, 200},
         117},
        {"a cast starting with its name", {0, ""}, 0, "Исцеление", {true, 0, 0}, 0},
        {"a finished cast losing its name", {234, "Исцеление"}, 0, "", {true, 0, 0}, 0},
    };
    for (const ChangeCase& change : cases) {
        SCOPED_TRACE(change.what);
        CastBar bar;
        bar.SetMax(10);
        bar.SetPosition(change.position);
        bar.SetText(change.text);
        // Follow changes the state it is given, so it works on a copy of the constant row.
        ShownBar shown = change.before;
        // The call returns what to repaint and also moves the shown state on to the bar's, which
        // the next two lines check; the next comparison then starts from what was painted.
        EXPECT_EQ(Follow(shown, bar, 234), change.repaint);
        EXPECT_EQ(shown.filled, change.filledAfter);
        EXPECT_EQ(shown.text, change.text);
    }
}

TEST(CastBarLook, AsksForNothingOnlyWhenNeitherTheEdgeNorTheTextMoved) {
    EXPECT_TRUE((BarRepaint{false, 12, 12}).Nothing());
    // Equal ends are an empty range; one column between them is already something to paint.
    EXPECT_FALSE((BarRepaint{false, 12, 13}).Nothing());
    EXPECT_FALSE((BarRepaint{true, 0, 0}).Nothing());
}

} // namespace
