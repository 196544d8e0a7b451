// SPDX-License-Identifier: MIT
#include "trainer/desktop/WindowMetrics.h"

#include <gtest/gtest.h>

namespace trainer {
namespace {

using enum ProgramWindow;

// A rectangle by its edges, as the Windows program reads it (RECT: right and bottom
// past the rectangle).
PixelRect FromEdges(int left, int top, int right, int bottom) {
    // A RECT's right and bottom edges lie just outside it, so plain differences give the size: the
    // edges 51, 8, 79, 49 become a width of 28 and a height of 41.
    return {left, top, right - left, bottom - top};
}

// The cure button's window is 87 pixels wide outside (the button's 47 and the handle's
// 40, less the 4 pixels of the button cut off at the left); its client area is 41 high.
// Right of the button, inside the sizing frame, is the handle.
TEST(WindowMetrics, EveryWindowIsKeptByItsDragAreaWhicheverProgramMeasuredIt) {
    struct Case {
        const char* name;
        WindowMetrics metrics;
        PixelRect cureButtonPlace;
        PixelRect cureButtonArea;
    };
    const auto metrics = [](int caption, PixelSize cureOuter, PixelRect handle) {
        WindowMetrics measured;
        measured.MainCaption = caption;
        // The two captions differ on purpose: with 30 for the main window and 32 for the history
        // window, a mix-up would fail the checks.
        measured.HistoryCaption = caption + 2;
        measured.CureButtonOuter = cureOuter;
        measured.CureButtonHandle = handle;
        return measured;
    };
    // The handle is kept by its margins to the window's edges, not by its size. In the first row
    // it starts at 47, 4 and leaves 87 - 47 - 36 = 4 at the right and 49 - 4 - 41 = 4 at the
    // bottom. At 120 by 60 it therefore grows to 120 - 47 - 4 = 69 by 60 - 4 - 4 = 52. The last
    // row goes the other way, from the larger window back to 36 by 41.
    const Case cases[] = {
        {"Qt: the window's own 4-pixel frame, at the design's size",
         metrics(30, {87, 49}, {47, 4, 36, 41}),
         {588, 699, 87, 49},
         {635, 703, 36, 41}},
        {"Windows with a 4-pixel sizing frame measures what Qt does",
         metrics(30, {87, 49}, FromEdges(4 + 43, 4, 87 - 4, 4 + 41)),
         {588, 699, 87, 49},
         {635, 703, 36, 41}},
        {"Qt: a window made larger keeps the handle's margins to its edges",
         metrics(30, {87, 49}, {47, 4, 36, 41}),
         {100, 200, 120, 60},
         {147, 204, 69, 52}},
        {"Windows with an 8-pixel frame: the frame is never the handle",
         metrics(30, {87, 57}, FromEdges(8 + 43, 8, 87 - 8, 8 + 41)),
         {588, 699, 87, 57},
         {639, 707, 28, 41}},
        {"Windows with an 8-pixel frame, the window made larger",
         metrics(30, {87, 57}, FromEdges(8 + 43, 8, 87 - 8, 8 + 41)),
         {100, 200, 120, 70},
         {151, 208, 61, 54}},
        {"measured with the window at another size than the place's",
         metrics(30, {120, 60}, {47, 4, 69, 52}),
         {588, 699, 87, 49},
         {635, 703, 36, 41}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WindowsKeeping keeping = KeepingOf(c.metrics);
        EXPECT_EQ(keeping.CureButton.GrabArea(c.cureButtonPlace), c.cureButtonArea);
        // The drag area takes the window's full outer width but only the caption's height, 30 of
        // the 310.
        EXPECT_EQ(keeping.MainWindow.GrabArea({400, 300, 596, 310}), (PixelRect{400, 300, 596, 30}))
            << "its caption";
        EXPECT_EQ(keeping.HistoryWindow.GrabArea({50, 60, 800, 500}), (PixelRect{50, 60, 800, 32}))
            << "its caption";
        EXPECT_EQ(keeping.MobBar.GrabArea({498, 516, 244, 32}), (PixelRect{498, 516, 244, 32}))
            << "all over";
        EXPECT_EQ(keeping.CharBar.GrabArea({497, 593, 242, 33}), (PixelRect{497, 593, 242, 33}))
            << "all over";
    }
}

TEST(WindowMetrics, TheSmallestSizesAreTheMeasuredOnes) {
    WindowMetrics metrics;
    // The sizes are matched to windows by position: the second is the mob's bar, then the
    // character's bar, the cure button and the history window. Reordering them would give windows
    // each other's limits.
    metrics.Smallest = {{1, 1}, {9, 9}, {10, 11}, {12, 13}, {320, 240}};
    const WindowsKeeping keeping = KeepingOf(metrics);
    EXPECT_EQ(keeping.MobBar.MinWidth, 9);
    EXPECT_EQ(keeping.CharBar.MinHeight, 11);
    EXPECT_EQ(keeping.CureButton.MinWidth, 12);
    EXPECT_EQ(keeping.CureButton.MinHeight, 13);
    EXPECT_EQ(keeping.HistoryWindow.MinWidth, 320);
    EXPECT_EQ(keeping.HistoryWindow.MinHeight, 240);
}

} // namespace
} // namespace trainer
