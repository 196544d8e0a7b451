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
        const SettingSpec& spec;
        double value;
        double delta;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"a small step up", kMobCastSpec, 6.0, 0.1, 6.1},
        {"a small step down", kCharCastSpec, 0.5, -0.1, 0.4},
        {"a large step up", kReuseSpec, 2.5, 1.0, 3.5},
        {"a pause step", kPauseSpec, 3, 1, 4},
        {"a large pause step down", kPauseSpec, 3, -2, 1},
        {"a large step that would pass the top stops on it", kMobCastSpec, 19.5, 1.0, 20.0},
        {"a large step that would pass the bottom stops on it", kCharCastSpec, 0.5, -1.0, 0.1},
        {"a pause step that would pass the top stops on it", kPauseSpec, 119, 2, 120},
        {"a pause step that would pass the bottom stops on it", kPauseSpec, 2, -2, 1},
        {"a step up at the top changes nothing", kMobCastSpec, 20.0, 0.1, std::nullopt},
        {"a large step up at the top changes nothing", kReuseSpec, 20.0, 1.0, std::nullopt},
        {"a step down at the bottom changes nothing", kMobCastSpec, 1.0, -0.1, std::nullopt},
        {"a pause step down at the bottom changes nothing", kPauseSpec, 1, -1, std::nullopt},
        {"the shortest cure cannot go lower", kCharCastSpec, 0.1, -1.0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StepSetting(c.spec, c.value, c.delta), c.expected);
    }
}

// Stepping the whole range one small step at a time must land on the very number the
// box shows at every step; binary drift (0.1 + 0.2) would make a cast's tick count wrong.
TEST(StepSetting, EveryStepIsTheDecimalShown) {
    struct Case {
        const char* name;
        const SettingSpec& spec;
        int tenthsPerStep;
    };
    const Case cases[] = {
        {"cure cast time", kCharCastSpec, 1},
        {"mob cast time", kMobCastSpec, 1},
        {"reuse time, large steps", kReuseSpec, 10},
        {"pause", kPauseSpec, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double delta = c.tenthsPerStep / 10.0;
        const auto minTenths = std::lround(c.spec.Min * 10);
        const auto maxTenths = std::lround(c.spec.Max * 10);

        double value = c.spec.Min;
        auto tenths = minTenths;
        while (const auto next = StepSetting(c.spec, value, delta)) {
            tenths = std::min(tenths + c.tenthsPerStep, maxTenths);
            ASSERT_EQ(*next, static_cast<double>(tenths) / 10.0) << "after " << value;
            value = *next;
        }
        EXPECT_EQ(value, c.spec.Max);

        while (const auto next = StepSetting(c.spec, value, -delta)) {
            tenths = std::max(tenths - c.tenthsPerStep, minTenths);
            ASSERT_EQ(*next, static_cast<double>(tenths) / 10.0) << "after " << value;
            value = *next;
        }
        EXPECT_EQ(value, c.spec.Min);
    }
}

} // namespace
} // namespace trainer
