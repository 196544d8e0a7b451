// SPDX-License-Identifier: MIT
#include "EventLoop.h"
#include "TickLog.h"
#include "timing/PrecisionTimer.h"

#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Long periods and an action half-way between two ticks: a kept phase and a restarted
// one then differ by half a period, far more than a busy machine's delays.
constexpr std::uint32_t kPeriod = 200;
constexpr double kHalfPeriod = kPeriod / 2.0;
constexpr double kTolerance = 60.0;

struct SwitchCase {
    const char* name;
    void (*act)(TPrecisionTimer&);
};

void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.name;
}

class PhaseKeptTest : public testing::TestWithParam<SwitchCase> {};

TEST_P(PhaseKeptTest, LeavesARunningTimersPhaseAlone) {
    TPrecisionTimer timer(nullptr);
    TickLog log;
    log.Attach(timer);
    timer.SetInterval(kPeriod);
    const auto switchedOn = TickLog::Clock::now();
    timer.SetEnabled(true);
    RunEventLoopFor(std::chrono::milliseconds(kPeriod + kPeriod / 2));
    GetParam().act(timer);
    const std::size_t ticksBefore = log.times.size();
    ASSERT_TRUE(RunEventLoopUntil([&] { return log.times.size() >= ticksBefore + 3; }, 5s));
    for (std::size_t i = ticksBefore; i < log.times.size(); ++i) {
        EXPECT_LT(PhaseMilliseconds(switchedOn, log.times[i], kPeriod), kTolerance)
            << "tick " << i << " left the grid that began at the switch on";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Switch, PhaseKeptTest,
    testing::Values(SwitchCase{"SwitchingOnAgain",
                               [](TPrecisionTimer& timer) { timer.SetEnabled(true); }},
                    SwitchCase{"SettingTheSameInterval",
                               [](TPrecisionTimer& timer) { timer.SetInterval(kPeriod); }}),
    [](const testing::TestParamInfo<SwitchCase>& testInfo) { return testInfo.param.name; });

TEST(PrecisionTimerSwitch, ANewIntervalRestartsThePeriodFromTheChange) {
    constexpr std::uint32_t newPeriod = 150;
    TPrecisionTimer timer(nullptr);
    TickLog log;
    log.Attach(timer);
    timer.SetInterval(kPeriod);
    timer.SetEnabled(true);
    RunEventLoopFor(std::chrono::milliseconds(kPeriod + kPeriod / 2));
    const auto changed = TickLog::Clock::now();
    timer.SetInterval(newPeriod);
    const std::size_t ticksBefore = log.times.size();
    ASSERT_TRUE(RunEventLoopUntil([&] { return log.times.size() >= ticksBefore + 3; }, 5s));
    EXPECT_GE(MillisecondsBetween(changed, log.times[ticksBefore]), newPeriod);
    for (std::size_t i = ticksBefore; i < log.times.size(); ++i) {
        EXPECT_LT(PhaseMilliseconds(changed, log.times[i], newPeriod), kTolerance)
            << "tick " << i << " is not on the new grid that began at the change";
    }
    EXPECT_TRUE(timer.Enabled());
}

TEST(PrecisionTimerSwitch, AStoppedTimerOnlyTakesANewInterval) {
    TPrecisionTimer timer(nullptr);
    int ticks = 0;
    timer.SetOnTimer([&](TPrecisionTimer&) { ++ticks; });
    timer.SetInterval(10);
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 10U);
    RunEventLoopFor(100ms);
    EXPECT_EQ(ticks, 0);
}

TEST(PrecisionTimerSwitch, NothingRunsWhileOffAcrossManyRapidToggles) {
    TPrecisionTimer timer(nullptr);
    bool off = true;
    int ticksWhileOn = 0;
    int ticksWhileOff = 0;
    timer.SetOnTimer([&](TPrecisionTimer&) { ++(off ? ticksWhileOff : ticksWhileOn); });
    timer.SetInterval(2);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pause(0, 6);
    for (int round = 0; round < 300; ++round) {
        timer.SetEnabled(true);
        off = false;
        RunEventLoopFor(std::chrono::milliseconds(pause(random)));
        if (round % 3 == 0) {
            // Keeps the event loop away past a due time, so a tick is on its way when
            // the timer goes off.
            std::this_thread::sleep_for(std::chrono::milliseconds(3 + pause(random)));
        }
        timer.SetEnabled(false);
        off = true;
        RunEventLoopFor(std::chrono::milliseconds(pause(random)));
    }
    RunEventLoopFor(20ms);
    EXPECT_EQ(ticksWhileOff, 0);
    EXPECT_GT(ticksWhileOn, 0);
}

TEST(PrecisionTimerSwitch, ATickOnItsWayIsDroppedWhenTheTimerIsSwitchedOffAndOnAgain) {
    // The old period's tick must not sneak in less than one interval after the switch
    // on: the first tick of the new period comes one full interval after it.
    constexpr std::uint32_t period = 40;
    TPrecisionTimer timer(nullptr);
    TickLog log;
    log.Attach(timer);
    timer.SetInterval(period);
    for (int round = 0; round < 10; ++round) {
        log.times.clear();
        timer.SetEnabled(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(period + period / 2));
        const auto switchedOnAgain = TickLog::Clock::now();
        timer.SetEnabled(false);
        timer.SetEnabled(true);
        ASSERT_TRUE(RunEventLoopUntil([&] { return !log.times.empty(); }, 5s));
        EXPECT_GE(MillisecondsBetween(switchedOnAgain, log.times.front()), period)
            << "round " << round;
        timer.SetEnabled(false);
    }
}

} // namespace
