// SPDX-License-Identifier: MIT
#include "AppliedPriority.h"
#include "TestEventLoop.h"
#include "TickLog.h"
#include "timing/PrecisionTimer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#else
#include <sched.h>
#endif

namespace {

using namespace std::chrono_literals;
using timing::PrecisionTimer;
using timing::ThreadPriority;
using Clock = timing::TickClock;

TEST(PrecisionTimerDelivery, StartsStoppedWithTheStandardTimersDefaults) {
    // Here and in the tests below the loop is declared before the timer, so the timer is destroyed
    // first and never outlives the loop it was given.
    TestEventLoop loop;
    PrecisionTimer timer(loop);
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 1000U);
    EXPECT_EQ(timer.Priority(), ThreadPriority::Normal);
    EXPECT_FALSE(timer.HasOnTick());
}

// What the system shows for the worker at the lowest and at a high priority. Ordinary
// Linux threads (SCHED_OTHER) have one static priority, so there only the lowest level
// differs: it runs the worker when nothing else wants the CPU.
#ifdef _WIN32
constexpr int kAppliedIdle = THREAD_PRIORITY_IDLE;
constexpr int kAppliedHighest = THREAD_PRIORITY_HIGHEST;
#else
constexpr int kAppliedIdle = SCHED_IDLE;
// The same value as for a normal thread. The check at this level therefore shows that the worker
// has left SCHED_IDLE, not that it was raised above normal.
constexpr int kAppliedHighest = SCHED_OTHER;
#endif

TEST(PrecisionTimerDelivery, RunsItsWorkerAtThePriorityGivenBeforeAndWhileRunning) {
    TestEventLoop loop;
    PrecisionTimer timer(loop);
    int ticks = 0;
    timer.SetOnTick([&](timing::TickClock::time_point) { ++ticks; });
    timer.SetPriority(ThreadPriority::Idle);
    timer.SetInterval(5);
    timer.SetEnabled(true);
    // The lookup by name finds nothing until the worker runs, so ticks are awaited first: they
    // prove that the thread exists and has got past its start.
    ASSERT_TRUE(loop.RunUntil([&] { return ticks >= 3; }, 5s)) << "the idle worker still ticks";
    EXPECT_EQ(AppliedPriorityOfThreadNamed(PrecisionTimer::kThreadName), kAppliedIdle);

    timer.SetPriority(ThreadPriority::Highest);
    // Counting from here makes the wait cover three ticks delivered after the change, which gives
    // the running worker time to take on the new priority before the system is asked.
    const int ticksBefore = ticks;
    ASSERT_TRUE(loop.RunUntil([&] { return ticks >= ticksBefore + 3; }, 5s));
    EXPECT_EQ(AppliedPriorityOfThreadNamed(PrecisionTimer::kThreadName), kAppliedHighest);
}

TEST(PrecisionTimerDelivery, RunsEveryTickOnTheOwnersThread) {
    TestEventLoop loop;
    PrecisionTimer timer(loop);
    int ticks = 0;
    int foreign = 0;
    timer.SetOnTick([&](timing::TickClock::time_point) {
        ++ticks;
        // Counted rather than checked on the spot, so one comparison after the run covers all the
        // ticks.
        foreign += loop.OnLoopThread() ? 0 : 1;
    });
    timer.SetInterval(10);
    timer.SetEnabled(true);
    ASSERT_TRUE(loop.RunUntil([&] { return ticks >= 10; }, 5s));
    EXPECT_EQ(foreign, 0);
}

TEST(PrecisionTimerDelivery, EachTickCarriesItsGridInstantAndRunsNoEarlier) {
    constexpr auto period = 10ms;
    TestEventLoop loop;
    PrecisionTimer timer(loop);
    TickLog log;
    log.Attach(timer);
    timer.SetInterval(static_cast<std::uint32_t>(period.count()));
    // The instant of the switch-on cannot be read from the timer, so it is bracketed. It lies
    // between `before` and `after`, and the first grid instant must lie one period after it: with
    // 0 ms and 1 ms, between 10 ms and 11 ms.
    const auto before = TickLog::Clock::now();
    timer.SetEnabled(true);
    const auto after = TickLog::Clock::now();
    ASSERT_TRUE(loop.RunUntil([&] { return log.dues.size() >= 10; }, 5s));

    EXPECT_GE(log.dues.front(), before + period);
    EXPECT_LE(log.dues.front(), after + period);
    // Entry i of `times` and entry i of `dues` belong to the same tick. Lateness has no upper
    // limit here, since a loaded machine may delay any tick; running before the due instant is the
    // failure.
    for (std::size_t i = 0; i < log.dues.size(); ++i) {
        EXPECT_GE(log.times[i], log.dues[i]) << "tick " << i << " ran before its grid instant";
        if (i > 0) {
            const auto step = log.dues[i] - log.dues[i - 1];
            // A skipped tick makes the step a larger multiple, never another length.
            EXPECT_GT(step, 0ms);
            // Dues of 10, 20 and 40 ms give steps of 10 and 20, both with remainder 0. A timer
            // that counted from the late run instead, say from 23 to 33, would have a step of 13
            // after the due at 20 and fail.
            EXPECT_EQ(step % period, 0ms) << "tick " << i << " left the grid";
        }
    }
}

TEST(PrecisionTimerDelivery, FirstTickComesOneFullIntervalAfterTheSwitchOn) {
    TestEventLoop loop;
    PrecisionTimer timer(loop);
    TickLog log;
    log.Attach(timer);
    timer.SetInterval(100);
    const auto switchedOn = TickLog::Clock::now();
    timer.SetEnabled(true);
    ASSERT_TRUE(loop.RunUntil([&] { return !log.times.empty(); }, 5s));
    // Compares the time the handler ran, not the due instant it was given. `switchedOn` is read
    // before the call, so the measured span can only be longer than the timer's own and the limit
    // needs no tolerance.
    EXPECT_GE(MillisecondsBetween(switchedOn, log.times.front()), 100.0);
}

// A handler that serves the event loop, as a modal dialog would, must not be re-entered
// by the next tick: the worker waits until the handler has returned. Restarting its own
// timer first starts a new period whose ticks must not run inside the old tick either.
struct ReentryCase {
    const char* name;
    void (*beforeServingEvents)(PrecisionTimer&);
};

// GoogleTest finds this overload through the parameter's type and prints the name instead of the
// struct's raw bytes.
void PrintTo(const ReentryCase& c, std::ostream* os) {
    *os << c.name;
}

class NoReentryTest : public testing::TestWithParam<ReentryCase> {};

TEST_P(NoReentryTest, NeverRunsTheHandlerInsideItself) {
    TestEventLoop loop;
    PrecisionTimer timer(loop);
    int depth = 0;
    int deepest = 0;
    int ticks = 0;
    timer.SetOnTick([&](timing::TickClock::time_point) {
        ++ticks;
        ++depth;
        deepest = std::max(deepest, depth);
        // Just the outermost call serves events. If a tick did get in, it would raise `deepest` to
        // 2 and return, so the test would fail on its check instead of nesting ever deeper.
        if (depth == 1) {
            GetParam().beforeServingEvents(timer);
            // Thirty milliseconds span several intervals of 5 or 6 ms, so further ticks fall due
            // while the handler is still on the stack.
            loop.RunFor(30ms);
        }
        --depth;
    });
    timer.SetInterval(5);
    timer.SetEnabled(true);
    ASSERT_TRUE(loop.RunUntil([&] { return ticks >= 5; }, 5s));
    EXPECT_EQ(deepest, 1);
}

INSTANTIATE_TEST_SUITE_P(Delivery, NoReentryTest,
                         testing::Values(ReentryCase{"ServingTheEventLoop", [](PrecisionTimer&) {}},
                                         ReentryCase{"RestartingItsTimerThenServingTheEventLoop",
                                                     [](PrecisionTimer& timer) {
                                                         // Switching between 5 and 6 makes the new interval
                                                         // differ from the running one at every tick, so each
                                                         // call is a real change.
                                                         timer.SetInterval(
                                                             timer.Interval() == 5 ? 6 : 5);
                                                     }}),
                         [](const testing::TestParamInfo<ReentryCase>& testInfo) {
                             // The name becomes part of the test's name, where GoogleTest accepts
                             // only letters, digits and underscores; a case name with spaces would
                             // be rejected.
                             return testInfo.param.name;
                         });

TEST(PrecisionTimerDelivery, DropsAnExceptionFromTheHandlerAndTicksOn) {
    TestEventLoop loop;
    PrecisionTimer timer(loop);
    int ticks = 0;
    timer.SetOnTick([&](timing::TickClock::time_point) {
        ++ticks;
        throw std::runtime_error("handler failed");
    });
    timer.SetInterval(10);
    timer.SetEnabled(true);
    // The handler throws at every tick, so reaching five shows that the exception neither leaves
    // the event loop nor stops the ticks that follow.
    EXPECT_TRUE(loop.RunUntil([&] { return ticks >= 5; }, 5s));
    EXPECT_TRUE(timer.Enabled());
}

TEST(PrecisionTimerDelivery, IntervalZeroSwitchedOnDeliversNothing) {
    TestEventLoop loop;
    PrecisionTimer timer(loop);
    int ticks = 0;
    timer.SetOnTick([&](timing::TickClock::time_point) { ++ticks; });
    timer.SetInterval(0);
    timer.SetEnabled(true);
    loop.RunFor(200ms);
    EXPECT_EQ(ticks, 0);
    // Interval zero holds the ticks back without switching the timer off, which is why a later
    // positive interval can start them with no second SetEnabled.
    EXPECT_TRUE(timer.Enabled());
}

TEST(PrecisionTimerDelivery, IntervalZeroSwitchedOnTicksOnceItGetsAPositiveInterval) {
    TestEventLoop loop;
    PrecisionTimer timer(loop);
    int ticks = 0;
    timer.SetOnTick([&](timing::TickClock::time_point) { ++ticks; });
    timer.SetInterval(0);
    timer.SetEnabled(true);
    timer.SetInterval(10);
    EXPECT_TRUE(loop.RunUntil([&] { return ticks >= 3; }, 5s));
}

// An owner that loses a tick (its window closed, its queue dropped) or refuses one must
// not leave the worker waiting for it: the next ticks come as usual.
struct LostTickCase {
    const char* name;
    // Returns how many ticks were lost.
    std::size_t (*loseTicks)(TestEventLoop&);
};

void PrintTo(const LostTickCase& c, std::ostream* os) {
    *os << c.name;
}

class LostTickTest : public testing::TestWithParam<LostTickCase> {};

TEST_P(LostTickTest, TheTimerTicksOnAfterwards) {
    TestEventLoop loop;
    PrecisionTimer timer(loop);
    int ticks = 0;
    timer.SetOnTick([&](timing::TickClock::time_point) { ++ticks; });
    timer.SetInterval(5);
    timer.SetEnabled(true);
    const std::size_t lost = GetParam().loseTicks(loop);
    // Guards against an empty pass: a loss function that gave up at its time limit with nothing
    // lost would leave the remaining checks proving nothing.
    ASSERT_GT(lost, 0U) << "no tick was lost, so nothing was tested";
    // Neither way of losing ticks serves the loop, so the handler cannot have run yet and the
    // three ticks awaited next all come after the loss.
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(loop.RunUntil([&] { return ticks >= 3; }, 5s));
}

INSTANTIATE_TEST_SUITE_P(
    Delivery, LostTickTest,
    testing::Values(LostTickCase{"DroppedFromTheOwnersQueue",
                                 [](TestEventLoop& loop) {
                                     // The worker has at most one tick under way, so three drops
                                     // need it to go on after each loss. If it stayed waiting for
                                     // the first, the count would stop at 1 and the 5 s limit
                                     // would end the loop.
                                     std::size_t dropped = 0;
                                     const auto until = Clock::now() + 5s;
                                     while (dropped < 3 && Clock::now() < until) {
                                         // Longer than two 5 ms intervals, so a fresh tick
                                         // normally has time to be queued before each drop.
                                         std::this_thread::sleep_for(12ms);
                                         dropped += loop.DropPending();
                                     }
                                     return dropped;
                                 }},
                    LostTickCase{"RefusedByTheOwner",
                                 [](TestEventLoop& loop) {
                                     // Refusing comes before the drop: in the other order a tick
                                     // could be queued between the two steps and keep the worker
                                     // waiting, with no further post to refuse.
                                     loop.SetRefusing(true);
                                     // A tick queued before would hold the worker until run.
                                     loop.DropPending();
                                     const auto until = Clock::now() + 5s;
                                     while (loop.Refused() < 3 && Clock::now() < until) {
                                         std::this_thread::sleep_for(1ms);
                                     }
                                     // Ticks must be accepted again before returning, or the
                                     // caller's wait for three of them would time out.
                                     loop.SetRefusing(false);
                                     return loop.Refused();
                                 }}),
    [](const testing::TestParamInfo<LostTickCase>& testInfo) { return testInfo.param.name; });

} // namespace
