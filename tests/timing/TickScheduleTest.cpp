// SPDX-License-Identifier: MIT
// The schedule's rules on simulated time: the test plays the worker (asking Next at a
// chosen instant) and the owner's thread (a tick arriving, its handler done).
#include "timing/TickSchedule.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

using namespace std::chrono_literals;
using timing::TickClock;
using timing::TickSchedule;
using Kind = TickSchedule::Step::Kind;
using Arrival = TickSchedule::Arrival;

// Drives a TickSchedule through hand-picked instants counted from t0, without waiting in real
// time. Next hands a tick over, Arrive decides whether its handler may run, and Ran or Dropped
// reports what became of it. While a tick is still out, Next lets the worker sleep up to the
// following hand-over and then answers AwaitRun. Stopping, restarting or terminating makes a tick
// on its way stale, and the serial ties each report to its own tick.
constexpr auto kLead = 200us;
const TickClock::time_point t0{1000s};

class TickScheduleTest : public testing::Test {
protected:
    // With the 200 us lead, a period started at t0 has its hand-overs at 24.8 ms, 49.8 ms and so
    // on.
    TickScheduleTest() { schedule.SetInterval(25); }

    // The worker hands over the next tick at the first moment it may.
    TickSchedule::Tick HandOverNext(TickClock::time_point now) {
        // Simulated time jumps to the instant Next names: asked at t0, it answers 24.8 ms, and
        // asked again there it hands over the tick due at 25 ms. An earlier tick of the same
        // period must have been run or dropped first, or the answer may be AwaitRun and the check
        // fails.
        TickSchedule::Step step = schedule.Next(now);
        if (step.kind == Kind::SleepUntil) {
            step = schedule.Next(step.until);
        }
        EXPECT_EQ(step.kind, Kind::HandOver);
        return step.tick;
    }

    // The tick arrives and its handler runs to the end.
    void RunTick(const TickSchedule::Tick& tick) {
        const Arrival arrival = schedule.Arrive(tick.serial);
        // A failed ASSERT leaves only this helper, so Ran is not called but the test itself goes
        // on.
        ASSERT_EQ(arrival, Arrival::Run);
        schedule.Ran(tick.serial, arrival);
    }

    // googletest builds a new fixture for each test, so the first tick handed over has serial 1.
    TickSchedule schedule{kLead};
};

TEST_F(TickScheduleTest, AStoppedScheduleIdlesWithNoDeadline) {
    EXPECT_EQ(schedule.Next(t0).kind, Kind::Idle);
    schedule.StartPeriod(t0);
    schedule.StopPeriod();
    EXPECT_EQ(schedule.Next(t0 + 1s).kind, Kind::Idle);
}

TEST_F(TickScheduleTest, IntervalZeroStartsNoPeriod) {
    schedule.SetInterval(0);
    schedule.StartPeriod(t0);
    EXPECT_FALSE(schedule.Ticking());
    EXPECT_EQ(schedule.Next(t0 + 1s).kind, Kind::Idle);
}

TEST_F(TickScheduleTest, HandsTheFirstTickOverALeadBeforeOneFullInterval) {
    schedule.StartPeriod(t0);
    const TickSchedule::Step sleep = schedule.Next(t0);
    ASSERT_EQ(sleep.kind, Kind::SleepUntil);
    EXPECT_EQ(sleep.until, t0 + 25ms - kLead);
    EXPECT_EQ(schedule.Next(t0 + 24ms).kind, Kind::SleepUntil) << "woken early, sleeps again";

    const TickSchedule::Step handOver = schedule.Next(t0 + 25ms - kLead);
    ASSERT_EQ(handOver.kind, Kind::HandOver);
    EXPECT_EQ(handOver.tick.due, t0 + 25ms);
    EXPECT_EQ(handOver.tick.serial, 1U);
}

TEST_F(TickScheduleTest, WaitsForEachTickToRunBeforeTheNext) {
    schedule.StartPeriod(t0);
    const TickSchedule::Tick first = HandOverNext(t0);
    // The first tick has not run yet, but the worker has nothing to hand over before 49.8 ms. Only
    // when it asks at that instant does the unfinished run hold it up and WorkerAwaitsRun turn
    // true.
    const TickSchedule::Step asleep = schedule.Next(t0 + 26ms);
    ASSERT_EQ(asleep.kind, Kind::SleepUntil) << "the run need not wake the worker yet";
    EXPECT_EQ(asleep.until, t0 + 50ms - kLead);
    EXPECT_FALSE(schedule.WorkerAwaitsRun());

    const TickSchedule::Step awaiting = schedule.Next(t0 + 50ms - kLead);
    EXPECT_EQ(awaiting.kind, Kind::AwaitRun) << "nothing is queued meanwhile";
    EXPECT_TRUE(schedule.WorkerAwaitsRun());
    RunTick(first);
    EXPECT_EQ(HandOverNext(t0 + 50ms - kLead).due, t0 + 50ms);
}

TEST_F(TickScheduleTest, ARunEndingBeforeTheNextHandOverWakesNobody) {
    schedule.StartPeriod(t0);
    const TickSchedule::Tick first = HandOverNext(t0);
    const TickSchedule::Step asleep = schedule.Next(t0 + 25ms - kLead);
    ASSERT_EQ(asleep.kind, Kind::SleepUntil);
    // The run ends while the worker sleeps until 49.8 ms. It looks again then by itself, so
    // WorkerAwaitsRun stays false.
    RunTick(first);
    EXPECT_FALSE(schedule.WorkerAwaitsRun());
    const TickSchedule::Step next = schedule.Next(asleep.until);
    ASSERT_EQ(next.kind, Kind::HandOver) << "woken when it meant to, it hands over at once";
    EXPECT_EQ(next.tick.due, t0 + 50ms);
}

TEST_F(TickScheduleTest, AWorkerWokenLateAfterTheRunMakesALateTickNotASkippedOne) {
    schedule.StartPeriod(t0);
    const TickSchedule::Tick first = HandOverNext(t0);
    // This call settles the worker on the tick due at 50 ms, so that tick is still handed over at
    // 53 ms. In LateRunTest the worker first asks after the point has passed, and there the point
    // is skipped.
    ASSERT_EQ(schedule.Next(t0 + 25ms).kind, Kind::SleepUntil);
    RunTick(first);
    const TickSchedule::Step next = schedule.Next(t0 + 53ms);
    ASSERT_EQ(next.kind, Kind::HandOver);
    EXPECT_EQ(next.tick.due, t0 + 50ms);
}

struct LateRunCase {
    const char* name;
    TickClock::duration ranUntil; // after the switch on
    TickClock::duration nextDue;
};

// googletest finds this by argument-dependent lookup and prints the name instead of the struct's
// raw bytes.
void PrintTo(const LateRunCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds only the parameter; TestWithParam would bring in testing::Test a second
// time beside the fixture's.
class LateRunTest : public TickScheduleTest, public testing::WithParamInterface<LateRunCase> {};

TEST_P(LateRunTest, SkipsTheGridPointsThatPassedAndKeepsThePhase) {
    schedule.StartPeriod(t0);
    RunTick(HandOverNext(t0));
    // Ran takes no time, so ranUntil is the instant at which the worker next asks. At 85 ms the
    // points 50 and 75 are behind, which leaves 100; at exactly 75 ms that point counts as passed
    // too, and the answer is again 100.
    const TickSchedule::Tick next = HandOverNext(t0 + GetParam().ranUntil);
    EXPECT_EQ(next.due, t0 + GetParam().nextDue);
    EXPECT_EQ(next.serial, 2U) << "skipped ticks are not counted as handed over";
}

INSTANTIATE_TEST_SUITE_P(
    Schedule, LateRunTest,
    testing::Values(LateRunCase{"RunInTimeKeepsTheNextTick", 25ms + 100us, 50ms},
                    LateRunCase{"RunPastTheNextDueTimeSkipsIt", 50ms + 1us, 75ms},
                    LateRunCase{"RunOverTwoTicksSkipsBoth", 85ms, 100ms},
                    LateRunCase{"RunEndingExactlyOnAGridPointSkipsIt", 75ms, 100ms}),
    [](const testing::TestParamInfo<LateRunCase>& testInfo) { return testInfo.param.name; });

// What a tick already on its way meets when it reaches the owner's thread.
struct OnItsWayCase {
    const char* name;
    void (*meanwhile)(TickSchedule&);
    Arrival arrival;
};

void PrintTo(const OnItsWayCase& c, std::ostream* os) {
    *os << c.name;
}

class OnItsWayTest : public TickScheduleTest, public testing::WithParamInterface<OnItsWayCase> {};

TEST_P(OnItsWayTest, ArrivesAsTheRulesSay) {
    schedule.StartPeriod(t0);
    const TickSchedule::Tick tick = HandOverNext(t0);
    GetParam().meanwhile(schedule);
    const Arrival arrival = schedule.Arrive(tick.serial);
    EXPECT_EQ(arrival, GetParam().arrival);
    // A stale tick gets no Ran, so whatever made it stale must already have released the worker.
    if (arrival != Arrival::Stale) {
        schedule.Ran(tick.serial, arrival);
    }
    // The kind differs by case, such as Idle after a stop and End after Terminate, so only
    // AwaitRun is ruled out.
    EXPECT_NE(schedule.Next(t0 + 30ms).kind, Kind::AwaitRun) << "the worker is free";
}

// `meanwhile` is a plain function pointer, so the lambdas capture nothing: t0 is reachable at
// namespace scope, and the lost tick is named by its serial, 1.
INSTANTIATE_TEST_SUITE_P(
    Schedule, OnItsWayTest,
    testing::Values(OnItsWayCase{"NothingHappenedItRuns", [](TickSchedule&) {}, Arrival::Run},
                    OnItsWayCase{"SwitchedOffItIsDropped", [](TickSchedule& s) { s.StopPeriod(); },
                                 Arrival::Stale},
                    OnItsWayCase{"SwitchedOffAndOnItIsDropped",
                                 [](TickSchedule& s) {
                                     s.StopPeriod();
                                     s.StartPeriod(t0 + 26ms);
                                 },
                                 Arrival::Stale},
                    OnItsWayCase{"GivenANewIntervalItIsDropped",
                                 [](TickSchedule& s) {
                                     // The running period would keep its 25 ms, so the 40 ms take
                                     // effect only through the stop and the new start.
                                     s.StopPeriod();
                                     s.SetInterval(40);
                                     s.StartPeriod(t0 + 26ms);
                                 },
                                 Arrival::Stale},
                    OnItsWayCase{"TerminatedItIsDropped", [](TickSchedule& s) { s.Terminate(); },
                                 Arrival::Stale},
                    OnItsWayCase{"ReportedLostItIsDropped", [](TickSchedule& s) { s.Dropped(1); },
                                 Arrival::Stale}),
    [](const testing::TestParamInfo<OnItsWayCase>& testInfo) { return testInfo.param.name; });

TEST_F(TickScheduleTest, ATickDroppedBeforeItIsDueIsNotHandedOverAgain) {
    schedule.StartPeriod(t0);
    const TickSchedule::Tick refused = HandOverNext(t0);
    schedule.Dropped(refused.serial);
    // At 24.801 ms the dropped tick's due time is still ahead, so the first grid point after now
    // would be 25 ms again. The schedule has to remember that this point was used and go on to 50
    // ms.
    const TickSchedule::Step next = schedule.Next(t0 + 25ms - kLead + 1us);
    ASSERT_EQ(next.kind, Kind::SleepUntil);
    EXPECT_EQ(next.until, t0 + 50ms - kLead);
    EXPECT_EQ(HandOverNext(t0 + 25ms).due, t0 + 50ms);
}

TEST_F(TickScheduleTest, ARestartBeginsAFreshGridFromTheRestart) {
    schedule.StartPeriod(t0);
    HandOverNext(t0);
    schedule.StopPeriod();
    schedule.SetInterval(40);
    schedule.StartPeriod(t0 + 30ms);
    const TickSchedule::Tick first = HandOverNext(t0 + 30ms);
    EXPECT_EQ(first.due, t0 + 70ms) << "one full new interval after the restart";
    RunTick(first);
    // The second point of the new grid: 30 + 2 * 40 = 110 ms.
    EXPECT_EQ(HandOverNext(t0 + 71ms).due, t0 + 110ms);
}

TEST_F(TickScheduleTest, APeriodStartedBeforeTheWorkerRanKeepsItsGrid) {
    // The worker thread could only start late: the overdue tick comes at once, the
    // ones missed are not made up, and the grid stays the one of the switch on.
    schedule.StartPeriod(t0);
    const TickSchedule::Step late = schedule.Next(t0 + 60ms);
    ASSERT_EQ(late.kind, Kind::HandOver);
    EXPECT_EQ(late.tick.due, t0 + 25ms);
    RunTick(late.tick);
    // At 61 ms the point at 50 has passed, so 75 ms comes next; a grid restarted at the late
    // hand-over would give another time.
    EXPECT_EQ(HandOverNext(t0 + 61ms).due, t0 + 75ms);
}

TEST_F(TickScheduleTest, ATickArrivingWhileTheHandlerRunsIsSkippedButReleasesTheWorker) {
    // The handler serves the event loop after restarting its own timer: the new
    // period's tick reaches the same thread while the handler is still on its stack.
    schedule.StartPeriod(t0);
    const TickSchedule::Tick outer = HandOverNext(t0);
    ASSERT_EQ(schedule.Arrive(outer.serial), Arrival::Run);
    schedule.StopPeriod();
    schedule.StartPeriod(t0 + 26ms);

    // Due at 51 ms, one interval after the restart at 26 ms.
    const TickSchedule::Tick inner = HandOverNext(t0 + 26ms);
    const Arrival innerArrival = schedule.Arrive(inner.serial);
    EXPECT_EQ(innerArrival, Arrival::Skip);
    // A skipped tick has to be reported as well, since the worker waits for this report and not
    // for a handler.
    schedule.Ran(inner.serial, innerArrival);
    EXPECT_EQ(schedule.Next(t0 + 52ms).kind, Kind::SleepUntil) << "the worker goes on";

    // The outer handler ends after its own period is gone. Its report is still needed: until it
    // comes, an arriving tick is skipped, and RunTick expects the one due at 76 ms to run.
    schedule.Ran(outer.serial, Arrival::Run);
    RunTick(HandOverNext(t0 + 76ms - kLead));
}

TEST_F(TickScheduleTest, ALateWordAboutAnOlderTickNeverReleasesTheWorkerFromANewerOne) {
    schedule.StartPeriod(t0);
    const TickSchedule::Tick older = HandOverNext(t0);
    ASSERT_EQ(schedule.Arrive(older.serial), Arrival::Run);
    schedule.StopPeriod();
    schedule.StartPeriod(t0 + 26ms);
    const TickSchedule::Tick newer = HandOverNext(t0 + 26ms);

    // Both reports carry the older serial while the newer tick is out, so Next must still answer
    // AwaitRun. Ran does end the older handler, which is why the newer tick may run below.
    schedule.Ran(older.serial, Arrival::Run);
    schedule.Dropped(older.serial);
    EXPECT_EQ(schedule.Next(t0 + 80ms).kind, Kind::AwaitRun);
    RunTick(newer);
    EXPECT_NE(schedule.Next(t0 + 80ms).kind, Kind::AwaitRun);
}

TEST_F(TickScheduleTest, ATickThatArrivedCannotBeReportedLost) {
    schedule.StartPeriod(t0);
    const TickSchedule::Tick tick = HandOverNext(t0);
    ASSERT_EQ(schedule.Arrive(tick.serial), Arrival::Run);
    // Once a tick has arrived only Ran can finish it, so this report changes nothing and the
    // worker keeps waiting.
    schedule.Dropped(tick.serial);
    EXPECT_EQ(schedule.Next(t0 + 60ms).kind, Kind::AwaitRun) << "its handler still runs";
    EXPECT_EQ(schedule.Arrive(tick.serial), Arrival::Stale) << "and it runs once";
}

// Neither a running period nor a tick still on its way may hold back End; otherwise the worker
// would go on waiting for a run that never comes.
TEST_F(TickScheduleTest, TerminationEndsTheWorkerWhateverItWasDoing) {
    EXPECT_EQ(schedule.Next(t0).kind, Kind::Idle);
    schedule.StartPeriod(t0);
    HandOverNext(t0);
    schedule.Terminate();
    EXPECT_EQ(schedule.Next(t0 + 26ms).kind, Kind::End);
    EXPECT_FALSE(schedule.Ticking());
}

TEST_F(TickScheduleTest, ANewIntervalWaitsForTheNextPeriod) {
    schedule.StartPeriod(t0);
    // Interval() reports the new value at once, but the grid takes it up only at the next
    // StartPeriod. A change meant to act now needs a stop, the new interval and a start, in that
    // order.
    schedule.SetInterval(100);
    EXPECT_EQ(HandOverNext(t0).due, t0 + 25ms) << "a running period keeps its interval";
    EXPECT_EQ(schedule.Interval(), 100U);
}

} // namespace
