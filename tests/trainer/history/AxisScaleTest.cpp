// SPDX-License-Identifier: MIT
#include "trainer/history/AxisScale.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace trainer::history {
namespace {

// Checks the choice of a chart axis by RoundScale and the marks Ticks puts on it. The scale has to
// reach both the largest value and the least top asked for, in no more than the allowed steps. The
// steps expected here are 1, 2 or 5 times a power of ten.
TEST(AxisScale, IsTheRoundestThatHoldsTheLargestValue) {
    struct Case {
        const char* name;
        std::uint64_t largest;
        std::uint64_t least;
        int maxSteps;
        std::uint64_t top;
        std::uint64_t step;
    };
    // For 140 in six steps, a step of 20 would need seven, so it is 50 and the top 150. A limit of
    // zero steps still gives one.
    const Case cases[] = {
        {"a 140 ms delay in six steps", 140, 100, 6, 150, 50},
        {"nothing yet shows the least top", 0, 100, 6, 100, 20},
        {"a top on a mark of its own", 1000, 100, 4, 1000, 500},
        {"one past a round top goes to the next", 1001, 100, 5, 1500, 500},
        {"steps of one", 7, 10, 10, 10, 1},
        {"no room and no value still makes an axis", 0, 0, 0, 1, 1},
        {"the largest tick count, past 32 bits", UINT32_MAX, 0, 3, 6'000'000'000, 2'000'000'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AxisScale scale = RoundScale(c.largest, c.least, c.maxSteps);
        EXPECT_EQ(scale.top, c.top);
        EXPECT_EQ(scale.step, c.step);
    }
}

// Both ends are marked, so there is one mark more than there are steps: 150 / 50 + 1 = 4.
TEST(AxisScale, MarksEveryStepFromZeroToTheTop) {
    EXPECT_EQ((AxisScale{150, 50}.Ticks()), (std::vector<std::uint64_t>{0, 50, 100, 150}));
    EXPECT_EQ((AxisScale{1, 1}.Ticks()), (std::vector<std::uint64_t>{0, 1}));
}

} // namespace
} // namespace trainer::history
