// SPDX-License-Identifier: MIT
#include "trainer/history/StripLayout.h"

#include "Removals.h"

#include <gtest/gtest.h>
#include <vector>

namespace trainer::history {
namespace {

using test::kStart;
using test::Remove;

// 400 × 100 pixels with 10-pixel text: the axis runs from x 50 to 380 at y 80, the
// marks stand from y 24 (the weak ones from 42) down to it.
constexpr Area kArea{400, 100, 10};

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

    EXPECT_EQ(strip.scale.top, 150U);
    EXPECT_EQ(strip.scale.step, 50U);
    EXPECT_EQ(strip.axis, (Segment{{50, 80}, {380, 80}}));
    EXPECT_EQ(Xs(strip.ticks), (std::vector<int>{50, 160, 270, 380}));
    EXPECT_EQ(strip.tickLabels[3], (Label{{380, 84}, Anchor::TopCenter, "150"}));
    EXPECT_EQ(strip.unit, (Label{{20, 84}, Anchor::TopCenter, "мс"}));

    // 75 ms at 50 + 75 × 330 / 150, 140 ms at 50 + 308.
    EXPECT_EQ(strip.recentMarks, (std::vector<Segment>{{{215, 24}, {215, 80}},
                                                       {{50, 24}, {50, 80}},
                                                       {{358, 24}, {358, 80}}}));
    EXPECT_EQ(strip.olderMarks, (std::vector<Segment>{{{50, 42}, {50, 80}},
                                                      {{215, 42}, {215, 80}},
                                                      {{358, 42}, {358, 80}}}));
    // The mean 71.7 ms, the median 75 ms.
    EXPECT_EQ(strip.averageLines,
              (std::vector<Segment>{{{208, 10}, {208, 80}}, {{215, 22}, {215, 80}}}));
    EXPECT_EQ(strip.averageNames,
              (std::vector<Label>{{{208, 10}, Anchor::BottomCenter, "ср"},
                                  {{215, 22}, Anchor::BottomCenter, "мед"}}));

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
    // Three delays or so to a pixel: every pixel from 50 to 380 has a mark, one each.
    std::vector<int> everyPixel;
    for (int x = 50; x <= 380; ++x) {
        everyPixel.push_back(x);
    }
    EXPECT_EQ(Xs(strip.olderMarks), everyPixel);
    // The last ten: 990 to 999 ms, at 50 + 0.33 × delay.
    EXPECT_EQ(Xs(strip.recentMarks),
              (std::vector<int>{377, 377, 377, 378, 378, 378, 379, 379, 379, 380}));
}

TEST(StripLayout, FitsADelayOfAnyLength) {
    RemovalHistory history(kStart);
    Remove(history, 0x7FFF'FFFF);
    const StripDrawing strip = LayOutStrip(history, kArea);
    EXPECT_EQ(strip.scale.top, 2'500'000'000U);
    EXPECT_EQ(Xs(strip.recentMarks), (std::vector<int>{333}));
    EXPECT_EQ(Xs(strip.olderMarks), (std::vector<int>{333}));
}

} // namespace
} // namespace trainer::history
