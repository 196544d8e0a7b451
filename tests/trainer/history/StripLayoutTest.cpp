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
