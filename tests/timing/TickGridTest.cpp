// SPDX-License-Identifier: MIT
#include "timing/TickGrid.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

using namespace std::chrono_literals;
using timing::TickClock;

// Checks that NextTickAfter gives the first point of a 25 ms grid that is strictly later than now.
// Each case holds two offsets, and the test adds the same start to both.
struct GridCase {
    const char* name;
    TickClock::duration now;      // since the grid's start
    TickClock::duration expected; // the next due time, since the grid's start
};

void PrintTo(const GridCase& c, std::ostream* os) {
    *os << c.name;
}

class NextTickAfterTest : public testing::TestWithParam<GridCase> {};

TEST_P(NextTickAfterTest, GivesTheFirstGridPointAfterNow) {
    // Not a multiple of 25 ms, so a grid aligned to the clock's epoch instead of to the start
    // would fail.
    const TickClock::time_point start{123456789ns};
    const GridCase& c = GetParam();
    EXPECT_EQ(timing::NextTickAfter(start, 25ms, start + c.now), start + c.expected);
}

// At 85 ms the points 50 and 75 have passed, so 100 is next; at exactly 50 the answer is 75.
INSTANTIATE_TEST_SUITE_P(
    Grid, NextTickAfterTest,
    testing::Values(GridCase{"before the first tick it is the first", 3ms, 25ms},
                    GridCase{"a hand-over done in time keeps the next tick", 25ms + 200us, 50ms},
                    GridCase{"exactly on a grid point it is the one after", 50ms, 75ms},
                    GridCase{"a hand-over that overran two ticks skips them", 25ms + 60ms, 100ms},
                    GridCase{"a hand-over just past the next due time skips that tick", 50ms + 1us,
                             75ms}),
    [](const testing::TestParamInfo<GridCase>& testInfo) {
        // googletest allows only letters, digits and underscores in these names, so "hand-over
        // done" becomes "hand_over_done".
        std::string name = testInfo.param.name;
        for (char& ch : name) {
            if (ch == ' ' || ch == '-') {
                ch = '_';
            }
        }
        return name;
    });

} // namespace
