// SPDX-License-Identifier: MIT
#include "trainer/history/StripLayout.h"

#include "Removals.h"

#include <gtest/gtest.h>
#include <vector>

namespace trainer::history {
namespace {

using test::kStart;
using test::Remove;

// 400 × 100 pixels with 10-pixel text and 6-pixel digits: the axis runs from x 50 at y
// 80 to 400 less half the room of its last number, the marks stand from y 24 (the weak
// ones from 42) down to it.
constexpr Area kArea{400, 100, 10, 6};

std::vector<int> Xs(const std::vector<Segment>& segments) {
    std::vector<int> xs;
    for (const Segment& segment : segments) {
        xs.push_back(segment.from.x);
    }
    return xs;
}

TEST(StripLayout, PutsEachRemovalAtItsDelayOnARoundScale) {
    RemovalHistory history(kStart);
    for (const std::uint32_t delay : {75U, 0U, 140U}) {
        Remove(history, delay);
    }
    history.CureTooEarly(kStart + 5);
    const StripDrawing strip = LayOutStrip(history, kArea);

    // Numbers of four digits at most: the axis ends at 400 - 12 - 2, room for nine.
    EXPECT_EQ(strip.scale.top, 140U);
    EXPECT_EQ(strip.scale.step, 20U);
    EXPECT_EQ(strip.axis, (Segment{{50, 80}, {386, 80}}));
    EXPECT_EQ(Xs(strip.ticks), (std::vector<int>{50, 98, 146, 194, 242, 290, 338, 386}));
    EXPECT_EQ(strip.tickLabels[7], (Label{{386, 84}, Anchor::TopCenter, "140"}));
    EXPECT_EQ(strip.unit, (Label{{20, 84}, Anchor::TopCenter, "мс"}));

    // 75 ms at 50 + 75 × 336 / 140, 140 ms at the axis's end.
    EXPECT_EQ(strip.recentMarks,
              (std::vector<Segment>{
                  {{230, 24}, {230, 80}}, {{50, 24}, {50, 80}}, {{386, 24}, {386, 80}}}));
    EXPECT_EQ(strip.olderMarks,
              (std::vector<Segment>{
                  {{50, 42}, {50, 80}}, {{230, 42}, {230, 80}}, {{386, 42}, {386, 80}}}));
    // The mean 71.7 ms, the median 75 ms.
    EXPECT_EQ(strip.averageLines,
              (std::vector<Segment>{{{222, 10}, {222, 80}}, {{230, 22}, {230, 80}}}));
    EXPECT_EQ(strip.averageNames, (std::vector<Label>{{{222, 10}, Anchor::BottomCenter, "ср"},
                                                      {{230, 22}, Anchor::BottomCenter, "мед"}}));

    EXPECT_EQ(strip.earlyZone, (Box{0, 24, 40, 56}));
    EXPECT_EQ(strip.earlyName, (Label{{20, 47}, Anchor::Center, "рано"}));
    EXPECT_EQ(strip.earlyCount, (Label{{20, 57}, Anchor::Center, "1"}));
}

TEST(StripLayout, OfNoRemovalsIsAnEmptyAxis) {
    const RemovalHistory history(kStart);
    const StripDrawing strip = LayOutStrip(history, kArea);
    EXPECT_EQ(strip.scale.top, 100U);
    EXPECT_TRUE(strip.olderMarks.empty());
    EXPECT_TRUE(strip.recentMarks.empty());
    EXPECT_TRUE(strip.averageLines.empty());
    EXPECT_TRUE(strip.averageNames.empty());
    EXPECT_EQ(strip.earlyCount.text, "0");
}

TEST(StripLayout, DrawsALongRunsOlderMarksOncePerPixel) {
    RemovalHistory history(kStart);
    for (std::uint32_t i = 0; i < 10'000; ++i) {
        Remove(history, i % 1000);
    }
    const StripDrawing strip = LayOutStrip(history, kArea);
    ASSERT_EQ(strip.scale.top, 1000U);
    // Three delays or so to a pixel: every pixel from 50 to 386 has a mark, one each.
    std::vector<int> everyPixel;
    for (int x = 50; x <= 386; ++x) {
        everyPixel.push_back(x);
    }
    EXPECT_EQ(Xs(strip.olderMarks), everyPixel);
    // The last ten: 990 to 999 ms, at 50 + 0.336 × delay.
    EXPECT_EQ(Xs(strip.recentMarks),
              (std::vector<int>{383, 383, 383, 384, 384, 384, 385, 385, 385, 386}));
}

TEST(StripLayout, FitsADelayOfAnyLength) {
    RemovalHistory history(kStart);
    Remove(history, 0x7FFF'FFFF);
    const StripDrawing strip = LayOutStrip(history, kArea);
    // Numbers of eleven digits: the axis ends at 365, with room for four of them.
    EXPECT_EQ(strip.scale.top, 3'000'000'000U);
    EXPECT_EQ(strip.axis.to.x, 365);
    EXPECT_EQ(Xs(strip.recentMarks), (std::vector<int>{275}));
    EXPECT_EQ(Xs(strip.olderMarks), (std::vector<int>{275}));
}

} // namespace
} // namespace trainer::history

namespace trainer::history {
namespace {

// An early cure 35 ms before its landing beside removals of 75, 0 and 140 ms. With a
// minus, a number takes five digits' room; seven steps fit, and of 35 + 140 ms the
// roundest step in six is 50: the axis from -50 at x 50 to 150 at 383, a value v at
// 50 + (v + 50) × 333 / 200, zero at 133.
TEST(StripLayout, PutsALandedEarlyCureLeftOfZero) {
    RemovalHistory history(kStart);
    for (const std::uint32_t delay : {75U, 0U, 140U}) {
        Remove(history, delay);
    }
    history.CureTooEarly(kStart + 965);
    history.DotLanded(kStart + 1000);
    // An early cure of the next cast, whose landing has not come: counted, not placed.
    history.CureTooEarly(kStart + 1100);
    const StripDrawing strip = LayOutStrip(history, kArea);

    EXPECT_EQ(strip.scale.step, 50U);
    EXPECT_EQ(strip.scale.top, 150U);
    EXPECT_EQ(strip.scale.below, 50U);
    EXPECT_EQ(strip.axis, (Segment{{50, 80}, {383, 80}}));
    EXPECT_EQ(Xs(strip.ticks), (std::vector<int>{50, 133, 217, 300, 383}));
    EXPECT_EQ(strip.tickLabels[0], (Label{{50, 84}, Anchor::TopCenter, "−50"}));
    EXPECT_EQ(strip.tickLabels[1], (Label{{133, 84}, Anchor::TopCenter, "0"}));
    EXPECT_EQ(strip.zero, (Segment{{133, 24}, {133, 80}}));
    // -35 ms at 50 + 25.0.
    EXPECT_EQ(strip.earlyMarks, (std::vector<Segment>{{{75, 24}, {75, 80}}}));
    EXPECT_EQ(Xs(strip.recentMarks), (std::vector<int>{258, 133, 366}));
    EXPECT_EQ(strip.earlyCount, (Label{{20, 57}, Anchor::Center, "1"}));
}

TEST(StripLayout, StaysOneSidedUntilAnEarlyCuresLandingComes) {
    RemovalHistory history(kStart);
    Remove(history, 140);
    history.CureTooEarly(kStart + 1100);
    const StripDrawing before = LayOutStrip(history, kArea);
    EXPECT_EQ(before.scale.below, 0U);
    EXPECT_TRUE(before.earlyMarks.empty());
    EXPECT_EQ(before.earlyCount.text, "1");

    history.DotLanded(kStart + 1150);
    const StripDrawing after = LayOutStrip(history, kArea);
    EXPECT_GT(after.scale.below, 0U);
    EXPECT_EQ(after.earlyMarks.size(), 1U);
    EXPECT_EQ(after.earlyCount.text, "0");
}

} // namespace
} // namespace trainer::history
