// SPDX-License-Identifier: MIT
#include "TestEventLoop.h"
#include "TickLog.h"
#include "timing/PrecisionTimer.h"

#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <thread>

namespace {

using namespace std::chrono_literals;
using timing::PrecisionTimer;

// Long periods and an action half-way between two ticks: a kept phase and a restarted
// one then differ by half a period. The phase is read from the grid instants the ticks
// carry, which a busy machine delays only by a whole number of periods.
constexpr std::uint32_t kPeriod = 200;
constexpr double kTolerance = 60.0;

struct SwitchCase {
    const char* name;
    void (*act)(PrecisionTimer&);
};

void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.name;
}

class PhaseKeptTest : public testing::TestWithParam<SwitchCase> {};

TEST_P(PhaseKeptTest, LeavesARunningTimersPhaseAlone) {
    TestEventLoop loop;
    PrecisionTimer timer(loop);
    TickLog log;
    log.Attach(timer);
    timer.SetInterval(kPeriod);
    const auto switchedOn = TickLog::Clock::now();
    timer.SetEnabled(true);
    loop.RunFor(std::chrono::milliseconds(kPeriod + kPeriod / 2));
    GetParam().act(timer);
    const std::size_t ticksBefore = log.times.size();
    ASSERT_TRUE(loop.RunUntil([&] { return log.times.size() >= ticksBefore + 3; }, 5s));
    for (std::size_t i = ticksBefore; i < log.dues.size(); ++i) {
        EXPECT_LT(PhaseMilliseconds(switchedOn, log.dues[i], kPeriod), kTolerance)
            << "tick " << i << " left the grid that began at the switch on";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Switch, PhaseKeptTest,
    testing::Values(SwitchCase{"SwitchingOnAgain",
                               [](PrecisionTimer& timer) { timer.SetEnabled(true); }},
                    SwitchCase{"SettingTheSameInterval",
                               [](PrecisionTimer& timer) { timer.SetInterval(kPeriod); }}),
    [](const testing::TestParamInfo<SwitchCase>& testInfo) { return testInfo.param.name; });

TEST(PrecisionTimerSwitch, ANewIntervalRestartsThePeriodFromTheChange) {
    constexpr std::uint32_t newPeriod = 150;
    TestEventLoop loop;
    PrecisionTimer timer(loop);
    TickLog log;
    log.Attach(timer);
    timer.SetInterval(kPeriod);
    timer.SetEnabled(true);
    loop.RunFor(std::chrono::milliseconds(kPeriod + kPeriod / 2));
    const auto changed = TickLog::Clock::now();
    timer.SetInterval(newPeriod);
    const std::size_t ticksBefore = log.times.size();
    ASSERT_TRUE(loop.RunUntil([&] { return log.times.size() >= ticksBefore + 3; }, 5s));
    EXPECT_GE(MillisecondsBetween(changed, log.times[ticksBefore]), newPeriod);
    for (std::size_t i = ticksBefore; i < log.dues.size(); ++i) {
        EXPECT_LT(PhaseMilliseconds(changed, log.dues[i], newPeriod), kTolerance)
            << "tick " << i << " is not on the new grid that began at the change";
    }
    EXPECT_TRUE(timer.Enabled());
}

TEST(PrecisionTimerSwitch, AStoppedTimerOnlyTakesANewInterval) {
    TestEventLoop loop;
    PrecisionTimer timer(loop);
    int ticks = 0;
    timer.SetOnTick([&](timing::TickClock::time_point) { ++ticks; });
    timer.SetInterval(10);
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 10U);
    loop.RunFor(100ms);
    EXPECT_EQ(ticks, 0);
}

TEST(PrecisionTimerSwitch, NothingRunsWhileOffAcrossManyRapidToggles) {
    TestEventLoop loop;
    PrecisionTimer timer(loop);
    bool off = true;
    int ticksWhileOn = 0;
    int ticksWhileOff = 0;
    timer.SetOnTick([&](timing::TickClock::time_point) { ++(off ? ticksWhileOff : ticksWhileOn); });
    timer.SetInterval(2);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pause(0, 6);
    for (int round = 0; round < 300; ++round) {
        timer.SetEnabled(true);
        off = false;
        loop.RunFor(std::chrono::milliseconds(pause(random)));
        if (round % 3 == 0) {
            // Keeps the event loop away past a due time, so a tick is on its way when
            // the timer goes off.
            std::this_thread::sleep_for(std::chrono::milliseconds(3 + pause(random)));
        }
        timer.SetEnabled(false);
        off = true;
        loop.RunFor(std::chrono::milliseconds(pause(random)));
    }
    loop.RunFor(20ms);
    EXPECT_EQ(ticksWhileOff, 0);
    EXPECT_GT(ticksWhileOn, 0);
}

TEST(PrecisionTimerSwitch, ATickOnItsWayIsDroppedWhenTheTimerIsSwitchedOffAndOnAgain) {
    // The old period's tick must not sneak in less than one interval after the switch
    // on: the first tick of the new period comes one full interval after it.
    constexpr std::uint32_t period = 40;
    TestEventLoop loop;
    PrecisionTimer timer(loop);
    TickLog log;
    log.Attach(timer);
    timer.SetInterval(period);
    for (int round = 0; round < 10; ++round) {
        log.Clear();
        timer.SetEnabled(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(period + period / 2));
        const auto switchedOnAgain = TickLog::Clock::now();
        timer.SetEnabled(false);
        timer.SetEnabled(true);
        ASSERT_TRUE(loop.RunUntil([&] { return !log.times.empty(); }, 5s));
        EXPECT_GE(MillisecondsBetween(switchedOnAgain, log.times.front()), period)
            << "round " << round;
        timer.SetEnabled(false);
    }
}

} // namespace
