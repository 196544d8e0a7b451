// SPDX-License-Identifier: MIT
// The windows with no chosen place laid out on a first run, at the scalings and on the
// screens players have.
#include "trainer/desktop/Layout.h"

#include "trainer/Design.h"
#include "trainer/desktop/WindowPlace.h"

#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace trainer {

void PrintTo(const PixelRect& rect, std::ostream* out);

namespace {

int Scaled(int pixels, int percent) {
    return static_cast<int>(std::lround(pixels * percent / 100.0));
}

// The design's layout as the Windows program shows it at `percent`: places and sizes
// scaled with the DPI, the main window with a frame of 8 pixels and a caption of 31
// at 100 %; the floating windows have none.
std::vector<LaidOutWindow> DesignAt(int percent) {
    using namespace design;
    const auto at = [percent](Point place, int width, int height) {
        return LaidOutWindow{
            PixelRect{Scaled(place.X, percent), Scaled(place.Y, percent), width, height}, false};
    };
    const auto sized = [percent](Size size) {
        return std::pair{Scaled(size.Width, percent), Scaled(size.Height, percent)};
    };
    const int frame = Scaled(8, percent);
    const auto [mainWidth, mainHeight] = sized(kMainWindowSize);
    const auto [mobWidth, mobHeight] = sized(kMobBarSize);
    const auto [cureWidth, cureHeight] = sized(kCharBarSize);
    const auto [buttonWidth, buttonHeight] = sized(kCureButtonSize);
    return {at(kMainWindowPlace, mainWidth + 2 * frame, mainHeight + Scaled(31, percent) + frame),
            at(kMobBarPlace, mobWidth, mobHeight), at(kCharBarPlace, cureWidth, cureHeight),
            at(kCureButtonPlace, buttonWidth, buttonHeight)};
}

bool Inside(const PixelRect& rect, const PixelRect& area) {
    return rect.Left >= area.Left && rect.Top >= area.Top &&
           rect.Left + rect.Width <= area.Left + area.Width &&
           rect.Top + rect.Height <= area.Top + area.Height;
}

bool Intersect(const PixelRect& a, const PixelRect& b) {
    const PixelRect shared = Intersection(a, b);
    return shared.Width > 0 && shared.Height > 0;
}

const char* const kNames[] = {"the main window", "the mob's bar", "the character's bar",
                              "the cure button"};

// Screens with a 40 px task bar at the bottom.
constexpr PixelRect kFullHd{0, 0, 1920, 1040};
constexpr PixelRect kLaptop{0, 0, 1366, 728};
constexpr PixelRect kSmallLaptop{0, 0, 1280, 680};

TEST(FitLayout, TheDesignFitsAsAGroupWhereItCanAndNoWindowCoversAnotherWhereverThereIsRoom) {
    struct Case {
        PixelRect work;
        int percent;
        bool asGroup; // the layout, moved as one, fits
    };
    const Case cases[] = {
        {kFullHd, 100, true},      {kFullHd, 125, true},       {kFullHd, 150, true},
        {kFullHd, 175, true},      {kLaptop, 100, true},       {kLaptop, 125, true},
        {kLaptop, 150, true},      {kLaptop, 175, false},      {kSmallLaptop, 100, true},
        {kSmallLaptop, 125, true}, {kSmallLaptop, 150, false}, {kSmallLaptop, 175, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.work.Width) + "x" + std::to_string(c.work.Height) + " at " +
                     std::to_string(c.percent) + " %");
        const std::vector<LaidOutWindow> design = DesignAt(c.percent);
        const std::vector<PixelRect> areas{c.work};
        const std::vector<PixelRect> laidOut = FitLayout(design, areas);
        ASSERT_EQ(laidOut.size(), design.size());

        for (std::size_t i = 0; i < laidOut.size(); ++i) {
            EXPECT_TRUE(Inside(laidOut[i], c.work)) << kNames[i] << " off the work area";
            EXPECT_EQ(laidOut[i].Width, design[i].Outer.Width) << kNames[i];
            EXPECT_EQ(laidOut[i].Height, design[i].Outer.Height) << kNames[i];
            for (std::size_t j = i + 1; j < laidOut.size(); ++j) {
                EXPECT_FALSE(Intersect(laidOut[i], laidOut[j]))
                    << kNames[i] << " covers " << kNames[j];
            }
        }
        const int dx = laidOut[0].Left - design[0].Outer.Left;
        const int dy = laidOut[0].Top - design[0].Outer.Top;
        if (c.asGroup) {
            for (std::size_t i = 1; i < laidOut.size(); ++i) {
                EXPECT_EQ(laidOut[i].Left - design[i].Outer.Left, dx)
                    << kNames[i] << ": not with the others";
                EXPECT_EQ(laidOut[i].Top - design[i].Outer.Top, dy)
                    << kNames[i] << ": not with the others";
            }
        } else {
            EXPECT_EQ(laidOut[0], FitToScreens(design[0].Outer, areas))
                << "the main window fitted alone";
        }
    }
}

TEST(FitLayout, TheDesignOnAScreenItFitsStaysWhereItIs) {
    const std::vector<LaidOutWindow> design = DesignAt(100);
    const std::vector<PixelRect> areas{kFullHd};
    const std::vector<PixelRect> laidOut = FitLayout(design, areas);
    for (std::size_t i = 0; i < laidOut.size(); ++i) {
        EXPECT_EQ(laidOut[i], design[i].Outer) << kNames[i];
    }
}

// A chosen place is the player's: fitted alone, it does not move the group, nor does the
// group move it.
TEST(FitLayout, AChosenPlaceIsFittedAloneAndTheOthersStillAsAGroup) {
    std::vector<LaidOutWindow> windows = DesignAt(150);
    windows[1] = {{1800, 20, 354, 36}, true}; // the mob's bar, over the right edge
    const std::vector<PixelRect> areas{kLaptop};
    const std::vector<PixelRect> laidOut = FitLayout(windows, areas);

    EXPECT_EQ(laidOut[1], (PixelRect{1012, 20, 354, 36})) << "moved onto the screen alone";
    const int dx = laidOut[0].Left - windows[0].Outer.Left;
    const int dy = laidOut[0].Top - windows[0].Outer.Top;
    EXPECT_NE(dx, 0) << "the group does not fit where the design has it";
    for (const std::size_t i : {2U, 3U}) {
        EXPECT_EQ(laidOut[i].Left - windows[i].Outer.Left, dx) << kNames[i];
        EXPECT_EQ(laidOut[i].Top - windows[i].Outer.Top, dy) << kNames[i];
    }
}

// Where nothing has room, every window still lies wholly on the screen, even if it covers
// another; without a screen known nothing moves.
TEST(FitLayout, WithNoRoomEachWindowIsStillOnTheScreen) {
    const std::vector<LaidOutWindow> design = DesignAt(175);
    const PixelRect tiny{0, 0, 800, 560};
    const std::vector<PixelRect> laidOut = FitLayout(design, std::vector<PixelRect>{tiny});
    for (std::size_t i = 1; i < laidOut.size(); ++i) {
        EXPECT_TRUE(Inside(laidOut[i], tiny)) << kNames[i];
    }
    const std::vector<PixelRect> unmoved = FitLayout(design, std::vector<PixelRect>{});
    for (std::size_t i = 0; i < unmoved.size(); ++i) {
        EXPECT_EQ(unmoved[i], design[i].Outer) << kNames[i];
    }
}

} // namespace
} // namespace trainer
