// SPDX-License-Identifier: MIT
#include "trainer/Conversions.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace trainer {
namespace {

TEST(Conversions, SecondsToMilliseconds) {
    struct Case {
        const char* name;
        double seconds;
        std::uint32_t milliseconds;
    };
    const Case cases[] = {
        {"the default reuse time", 2.5, 2500},
        {"the default pause", 3.0, 3000},
        {"the longest pause", 120.0, 120000},
        {"the shortest reuse time", 0.1, 100},
        {"a value just below a half rounds down", 0.0004, 0},
        {"half a millisecond goes to the even 0", 0.0005, 0},
        {"1.5 ms goes to the even 2", 0.0015, 2},
        {"2.5 ms goes to the even 2", 0.0025, 2},
        {"3.5 ms goes to the even 4", 0.0035, 4},
        {"1000.5 ms goes to the even 1000", 1.0005, 1000},
        {"12.5 ms goes to the even 12", 0.0125, 12},
        {"a value just above a half rounds up", 0.0006, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SecondsToMilliseconds(c.seconds), c.milliseconds);
    }
}

TEST(Conversions, OutOfRangeSecondsSaturate) {
    EXPECT_EQ(SecondsToMilliseconds(-1.0), 0u);
    EXPECT_EQ(SecondsToMilliseconds(1e10), UINT32_MAX);
}

// Every value a decimal setting can hold: the bar's Max must be whole, so the tick count
// of a cast is exact, and the interval must be the exact number of milliseconds.
TEST(Conversions, EveryOneDecimalSettingConvertsExactly) {
    for (int tenths = 1; tenths <= 1200; ++tenths) {
        const double seconds = tenths / 10.0;
        SCOPED_TRACE(seconds);
        EXPECT_EQ(SecondsToBarUnits(seconds), 2.0 * tenths);
        EXPECT_EQ(SecondsToMilliseconds(seconds), static_cast<std::uint32_t>(100 * tenths));
    }
}

} // namespace
} // namespace trainer
