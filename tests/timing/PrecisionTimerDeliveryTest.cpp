// SPDX-License-Identifier: MIT
#include "EventLoop.h"
#include "TickLog.h"
#include "timing/PrecisionTimer.h"

#include <QThread>
#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>

namespace {

using namespace std::chrono_literals;

TEST(PrecisionTimerDelivery, StartsStoppedWithTheStandardTimersDefaults) {
    TPrecisionTimer timer(nullptr);
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 1000U);
    EXPECT_EQ(timer.ThreadPriority(), QThread::NormalPriority);
    EXPECT_FALSE(timer.OnTimer());
}

TEST(PrecisionTimerDelivery, KeepsThePriorityItIsGivenBeforeAndWhileRunning) {
    TPrecisionTimer timer(nullptr);
    timer.SetThreadPriority(QThread::HighestPriority);
    timer.SetInterval(5);
    timer.SetEnabled(true);
    EXPECT_EQ(timer.ThreadPriority(), QThread::HighestPriority);
    timer.SetThreadPriority(QThread::LowPriority);
    EXPECT_EQ(timer.ThreadPriority(), QThread::LowPriority);
}

TEST(PrecisionTimerDelivery, RunsEveryTickOnTheOwnersThreadWithTheTimerAsSender) {
    QObject owner;
    auto* timer = new TPrecisionTimer(&owner);
    int ticks = 0;
    int foreign = 0;
    timer->SetOnTimer([&](TPrecisionTimer& sender) {
        ++ticks;
        if (&sender != timer || QThread::currentThread() != owner.thread()) {
            ++foreign;
        }
    });
    timer->SetInterval(10);
    timer->SetEnabled(true);
    ASSERT_TRUE(RunEventLoopUntil([&] { return ticks >= 10; }, 5s));
    EXPECT_EQ(foreign, 0);
}

TEST(PrecisionTimerDelivery, FirstTickComesOneFullIntervalAfterTheSwitchOn) {
    TPrecisionTimer timer(nullptr);
    TickLog log;
    log.Attach(timer);
    timer.SetInterval(100);
    const auto switchedOn = TickLog::Clock::now();
    timer.SetEnabled(true);
    ASSERT_TRUE(RunEventLoopUntil([&] { return !log.times.empty(); }, 5s));
    EXPECT_GE(MillisecondsBetween(switchedOn, log.times.front()), 100.0);
}

// A handler that serves the event loop, as a modal dialog would, must not be re-entered
// by the next tick: the worker waits until the handler has returned. Restarting its own
// timer first starts a new period whose ticks must not run inside the old tick either.
struct ReentryCase {
    const char* name;
    void (*beforeServingEvents)(TPrecisionTimer&);
};

void PrintTo(const ReentryCase& c, std::ostream* os) {
    *os << c.name;
}

class NoReentryTest : public testing::TestWithParam<ReentryCase> {};

TEST_P(NoReentryTest, NeverRunsOnTimerInsideItself) {
    TPrecisionTimer timer(nullptr);
    int depth = 0;
    int deepest = 0;
    int ticks = 0;
    timer.SetOnTimer([&](TPrecisionTimer& sender) {
        ++ticks;
        ++depth;
        deepest = std::max(deepest, depth);
        if (depth == 1) {
            GetParam().beforeServingEvents(sender);
            RunEventLoopFor(30ms);
        }
        --depth;
    });
    timer.SetInterval(5);
    timer.SetEnabled(true);
    ASSERT_TRUE(RunEventLoopUntil([&] { return ticks >= 5; }, 5s));
    EXPECT_EQ(deepest, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Delivery, NoReentryTest,
    testing::Values(ReentryCase{"ServingTheEventLoop", [](TPrecisionTimer&) {}},
                    ReentryCase{"RestartingItsTimerThenServingTheEventLoop",
                                [](TPrecisionTimer& timer) {
                                    timer.SetInterval(timer.Interval() == 5 ? 6 : 5);
                                }}),
    [](const testing::TestParamInfo<ReentryCase>& testInfo) { return testInfo.param.name; });

TEST(PrecisionTimerDelivery, DropsAnExceptionFromOnTimerAndTicksOn) {
    TPrecisionTimer timer(nullptr);
    int ticks = 0;
    timer.SetOnTimer([&](TPrecisionTimer&) {
        ++ticks;
        throw std::runtime_error("handler failed");
    });
    timer.SetInterval(10);
    timer.SetEnabled(true);
    EXPECT_TRUE(RunEventLoopUntil([&] { return ticks >= 5; }, 5s));
    EXPECT_TRUE(timer.Enabled());
}

TEST(PrecisionTimerDelivery, IntervalZeroSwitchedOnDeliversNothing) {
    TPrecisionTimer timer(nullptr);
    int ticks = 0;
    timer.SetOnTimer([&](TPrecisionTimer&) { ++ticks; });
    timer.SetInterval(0);
    timer.SetEnabled(true);
    RunEventLoopFor(200ms);
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(timer.Enabled());
}

TEST(PrecisionTimerDelivery, IntervalZeroSwitchedOnTicksOnceItGetsAPositiveInterval) {
    TPrecisionTimer timer(nullptr);
    int ticks = 0;
    timer.SetOnTimer([&](TPrecisionTimer&) { ++ticks; });
    timer.SetInterval(0);
    timer.SetEnabled(true);
    timer.SetInterval(10);
    EXPECT_TRUE(RunEventLoopUntil([&] { return ticks >= 3; }, 5s));
}

} // namespace
