// SPDX-License-Identifier: MIT
#include "trainer/Settings.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace trainer {
namespace {

TEST(StepSetting, StepsStopOnTheBoundsAndAreNotReportedThere) {
    struct Case {
        const char* name;
        const SettingRule& rule;
        double value;
        double delta;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"a small step up", kMobCastRule, 6.0, 0.1, 6.1},
        {"a small step down", kCharCastRule, 0.5, -0.1, 0.4},
        {"a large step up", kReuseRule, 2.5, 1.0, 3.5},
        {"a pause step", kPauseRule, 3, 1, 4},
        {"a large pause step down", kPauseRule, 3, -2, 1},
        {"a large step that would pass the top stops on it", kMobCastRule, 19.5, 1.0, 20.0},
        {"a large step that would pass the bottom stops on it", kCharCastRule, 0.5, -1.0, 0.1},
        {"a pause step that would pass the top stops on it", kPauseRule, 119, 2, 120},
        {"a pause step that would pass the bottom stops on it", kPauseRule, 2, -2, 1},
        {"a step up at the top changes nothing", kMobCastRule, 20.0, 0.1, std::nullopt},
        {"a large step up at the top changes nothing", kReuseRule, 20.0, 1.0, std::nullopt},
        {"a step down at the bottom changes nothing", kMobCastRule, 1.0, -0.1, std::nullopt},
        {"a pause step down at the bottom changes nothing", kPauseRule, 1, -1, std::nullopt},
        {"the shortest cure cannot go lower", kCharCastRule, 0.1, -1.0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The comparison is exact, with no tolerance: 6.0 + 0.1 has to equal the literal 6.1 bit
        // for bit.
        EXPECT_EQ(StepSetting(c.rule, c.value, c.delta), c.expected);
    }
}

// Stepping the whole range one small step at a time must land on the very number the
// box shows at every step; binary drift (0.1 + 0.2) would make a cast's tick count wrong.
TEST(StepSetting, EveryStepIsTheDecimalShown) {
    struct Case {
        const char* name;
        const SettingRule& rule;
        // Whole tenths keep the expected values in integer arithmetic, where no drift can build
        // up.
        int tenthsPerStep;
    };
    const Case cases[] = {
        {"cure cast time", kCharCastRule, 1},
        {"mob cast time", kMobCastRule, 1},
        {"reuse time, large steps", kReuseRule, 10},
        {"pause", kPauseRule, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double delta = c.tenthsPerStep / 10.0;
        // Rounding matters because a decimal bound times 10 may land just beside the whole number,
        // and plain truncation could then lose a tenth.
        const auto minTenths = std::lround(c.rule.Min * 10);
        const auto maxTenths = std::lround(c.rule.Max * 10);

        double value = c.rule.Min;
        auto tenths = minTenths;
        // Only an empty result ends the walk. If StepSetting kept returning Max, the clamped
        // tenths would keep matching and the loop would never finish.
        while (const auto next = StepSetting(c.rule, value, delta)) {
            tenths = std::min(tenths + c.tenthsPerStep, maxTenths);
            // A single division of an integer by 10.0 gives the double nearest the decimal, so 61
            // becomes exactly 6.1.
            ASSERT_EQ(*next, static_cast<double>(tenths) / 10.0) << "after " << value;
            value = *next;
        }
        // Catches a walk that ended early, which the loop alone would accept.
        EXPECT_EQ(value, c.rule.Max);

        // The way down relies on value and tenths both still standing at the top.
        while (const auto next = StepSetting(c.rule, value, -delta)) {
            tenths = std::max(tenths - c.tenthsPerStep, minTenths);
            ASSERT_EQ(*next, static_cast<double>(tenths) / 10.0) << "after " << value;
            value = *next;
        }
        EXPECT_EQ(value, c.rule.Min);
    }
}

} // namespace
} // namespace trainer
