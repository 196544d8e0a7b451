// SPDX-License-Identifier: MIT
#include "trainer/history/ChartLayout.h"

#include "Removals.h"

#include <gtest/gtest.h>
#include <vector>

namespace trainer::history {
namespace {

using test::kStart;
using test::Remove;

// 400 × 200 pixels with 10-pixel text and 6-pixel digits: the plot from right of the
// delays' numbers to left of half the last event's, and from y 15 down to the axis at
// 173; the early cures' row at y 178, the landings not removed at 183.
constexpr Area kArea{400, 200, 10, 6};

TEST(ChartLayout, PutsEveryEventInItsPlace) {
    RemovalHistory history(kStart);
    Remove(history, 100);
    Remove(history, 200);
    history.DotLanded(kStart + 20);
    // Early in the next cast, whose landing has not come.
    history.CureTooEarly(kStart + 30);
    const ChartDrawing chart = LayOutChart(history, kArea);

    EXPECT_EQ(chart.plot, (Box{30, 15, 359, 158}));
    EXPECT_EQ(chart.delayScale.top, 200U);
    EXPECT_EQ(chart.delayScale.step, 50U);
    EXPECT_EQ(chart.eventScale.top, 10U);
    EXPECT_EQ(chart.eventScale.step, 1U);
    std::vector<int> gridYs;
    for (const Segment& line : chart.gridLines) {
        EXPECT_EQ(line.from.x, 30);
        EXPECT_EQ(line.to.x, 389);
        gridYs.push_back(line.from.y);
    }
    EXPECT_EQ(gridYs, (std::vector<int>{173, 133, 94, 54, 15}));
    EXPECT_EQ(chart.delayLabels[1], (Label{{26, 133}, Anchor::RightMiddle, "50"}));
    std::vector<int> tickXs;
    for (const Segment& tick : chart.eventTicks) {
        tickXs.push_back(tick.from.x);
    }
    EXPECT_EQ(tickXs, (std::vector<int>{30, 66, 102, 138, 174, 210, 245, 281, 317, 353, 389}));
    EXPECT_EQ(chart.eventLabels[10], (Label{{389, 188}, Anchor::TopCenter, "10"}));

    // Event n at x 30 + 35.9n.
    EXPECT_EQ(chart.removals, (std::vector<Segment>{{{66, 94}, {66, 94}}, {{102, 15}, {102, 15}}}));
    EXPECT_EQ(chart.notRemoved, (std::vector<Point>{{138, 183}}));
    EXPECT_EQ(chart.tooEarly, (std::vector<Point>{{174, 178}}));
    EXPECT_TRUE(chart.earlyOffsets.empty());
    // 100 ms, then the mean of 100 and 200.
    EXPECT_EQ(chart.runningMean, (std::vector<Point>{{66, 94}, {102, 54}, {138, 54}, {174, 54}}));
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
    // 338 pixels (42 to 380) for 10 000 events: columns of 64 events, 2.16 pixels each.
    EXPECT_EQ(chart.plot.left, 42);
    EXPECT_EQ(chart.plot.width, 338);
    EXPECT_EQ(chart.removals.size(), 157U);
    EXPECT_EQ(chart.removals.front(), (Segment{{43, 172}, {43, 173}})) << "events 1 to 64";
    EXPECT_EQ(chart.removals.back(), (Segment{{380, 15}, {380, 15}})) << "events 9985 to 10 000";
    EXPECT_EQ(chart.runningMean.size(), 157U);
    EXPECT_EQ(chart.runningMean.back(), (Point{380, 15})) << "the mean of 9991 to 10 000";
}

} // namespace
} // namespace trainer::history

namespace trainer::history {
namespace {

// A removal of 100 ms, an early cure 60 ms before the next landing, that landing. Of 60
// below and 100 above, in at most six steps, the roundest step is 50: the delays from
// -100 at y 173 to 100 at y 15, a value v at 173 - (v + 100) × 158 / 200, zero at 94;
// the numbers a minus wider, the plot from x 36.
TEST(ChartLayout, PutsALandedEarlyCureBelowAZeroLine) {
    RemovalHistory history(kStart);
    Remove(history, 100);
    history.CureTooEarly(kStart + 940);
    history.DotLanded(kStart + 1000);
    const ChartDrawing chart = LayOutChart(history, kArea);

    EXPECT_EQ(chart.plot, (Box{36, 15, 353, 158}));
    EXPECT_EQ(chart.delayScale.step, 50U);
    EXPECT_EQ(chart.delayScale.below, 100U);
    std::vector<int> gridYs;
    for (const Segment& line : chart.gridLines) {
        gridYs.push_back(line.from.y);
    }
    EXPECT_EQ(gridYs, (std::vector<int>{173, 133, 94, 54, 15}));
    EXPECT_EQ(chart.delayLabels[0], (Label{{32, 173}, Anchor::RightMiddle, "−100"}));
    EXPECT_EQ(chart.zeroLine, (Segment{{36, 94}, {389, 94}}));
    // Event n at x 36 + 35.3n; -60 ms at 173 - 31.6.
    EXPECT_EQ(chart.removals, (std::vector<Segment>{{{71, 15}, {71, 15}}}));
    EXPECT_EQ(chart.earlyOffsets, (std::vector<Segment>{{{107, 141}, {107, 141}}}));
    EXPECT_TRUE(chart.tooEarly.empty());
    EXPECT_EQ(chart.notRemoved, (std::vector<Point>{{142, 183}}));
}

} // namespace
} // namespace trainer::history
