// SPDX-License-Identifier: MIT
#include "trainer/history/ChartLayout.h"

#include "Removals.h"

#include <gtest/gtest.h>
#include <vector>

namespace trainer::history {
namespace {

using test::kStart;
using test::Remove;

// 400 × 200 pixels with 10-pixel text: the plot from x 40 to 390 and from y 15 down to
// the axis at 173; the early cures' row at y 178, the landings not removed at 183.
constexpr Area kArea{400, 200, 10};

TEST(ChartLayout, PutsEveryEventInItsPlace) {
    RemovalHistory history(kStart);
    Remove(history, 100);
    history.CureTooEarly(kStart + 10);
    Remove(history, 200);
    history.DotLanded(kStart + 20);
    const ChartDrawing chart = LayOutChart(history, kArea);

    EXPECT_EQ(chart.plot, (Box{40, 15, 350, 158}));
    EXPECT_EQ(chart.delayScale.top, 200U);
    EXPECT_EQ(chart.delayScale.step, 50U);
    EXPECT_EQ(chart.eventScale.top, 10U);
    EXPECT_EQ(chart.eventScale.step, 2U);
    std::vector<int> gridYs;
    for (const Segment& line : chart.gridLines) {
        EXPECT_EQ(line.from.x, 40);
        EXPECT_EQ(line.to.x, 390);
        gridYs.push_back(line.from.y);
    }
    EXPECT_EQ(gridYs, (std::vector<int>{173, 133, 94, 54, 15}));
    EXPECT_EQ(chart.delayLabels[1], (Label{{36, 133}, Anchor::RightMiddle, "50"}));
    std::vector<int> tickXs;
    for (const Segment& tick : chart.eventTicks) {
        tickXs.push_back(tick.from.x);
    }
    EXPECT_EQ(tickXs, (std::vector<int>{40, 110, 180, 250, 320, 390}));
    EXPECT_EQ(chart.eventLabels[5], (Label{{390, 188}, Anchor::TopCenter, "10"}));

    // Event n at x 40 + 35n.
    EXPECT_EQ(chart.removals,
              (std::vector<Segment>{{{75, 94}, {75, 94}}, {{145, 15}, {145, 15}}}));
    EXPECT_EQ(chart.tooEarly, (std::vector<Point>{{110, 178}}));
    EXPECT_EQ(chart.notRemoved, (std::vector<Point>{{180, 183}}));
    // 100 ms, then the mean of 100 and 200.
    EXPECT_EQ(chart.runningMean,
              (std::vector<Point>{{75, 94}, {110, 94}, {145, 54}, {180, 54}}));
}

TEST(ChartLayout, OfNoEventsIsAnEmptyPlot) {
    const RemovalHistory history(kStart);
    const ChartDrawing chart = LayOutChart(history, kArea);
    EXPECT_EQ(chart.delayScale.top, 100U);
    EXPECT_EQ(chart.eventScale.top, 10U);
    EXPECT_TRUE(chart.removals.empty());
    EXPECT_TRUE(chart.runningMean.empty());
    EXPECT_TRUE(chart.tooEarly.empty());
    EXPECT_TRUE(chart.notRemoved.empty());
}

TEST(ChartLayout, DrawsALongRunAsColumnsAFewPixelsWide) {
    RemovalHistory history(kStart);
    for (std::uint32_t delay = 1; delay <= 10'000; ++delay) {
        Remove(history, delay);
    }
    const ChartDrawing chart = LayOutChart(history, kArea);
    ASSERT_EQ(chart.eventScale.top, 10'000U);
    ASSERT_EQ(chart.delayScale.top, 10'000U);
    // 350 pixels for 10 000 events: columns of 64 events, 2.24 pixels each.
    EXPECT_EQ(chart.removals.size(), 157U);
    EXPECT_EQ(chart.removals.front(), (Segment{{41, 172}, {41, 173}})) << "events 1 to 64";
    EXPECT_EQ(chart.removals.back(), (Segment{{390, 15}, {390, 15}})) << "events 9985 to 10 000";
    EXPECT_EQ(chart.runningMean.size(), 157U);
    EXPECT_EQ(chart.runningMean.back(), (Point{390, 15})) << "the mean of 9991 to 10 000";
}

} // namespace
} // namespace trainer::history
