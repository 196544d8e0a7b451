// SPDX-License-Identifier: MIT
// The wait a tick's handler does on the UI thread for the last fraction of a millisecond
// before the tick is due.
#include "ThreadCpuTime.h"
#include "timing/platform/DeadlineSleep.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using timing::TickClock;

} // namespace

TEST(SleepUntilDue, ReturnsOnlyOnceTheGridsClockHasPassedTheDueTime) {
    struct Row {
        const char* name;
        TickClock::duration fromNow;
    };
    const Row rows[] = {
        {"long past", -1s},
        {"just now", 0us},
        {"a few microseconds ahead", 20us},
        {"a fraction of a millisecond ahead", 300us},
        {"a few milliseconds ahead", 3ms},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TickClock::time_point called = TickClock::now();
        const TickClock::time_point due = called + row.fromNow;
        timing::SleepUntilDue(due);
        const TickClock::time_point returned = TickClock::now();
        EXPECT_GE(returned, due);
        // Generous: a busy machine may run the thread late, but not a whole second.
        EXPECT_LT(returned - std::max(called, due), 1s);
    }
}

// A wait of less than a millisecond, the usual one, must sleep: spinning through it on
// every tick of two timers would keep a core busy for nothing.
TEST(SleepUntilDue, SleepsThroughAFractionOfAMillisecondRatherThanSpinning) {
    constexpr int kWaits = 100;
    const std::chrono::nanoseconds cpuBefore = ThreadCpuTime();
    const TickClock::time_point start = TickClock::now();
    for (int i = 0; i < kWaits; ++i) {
        timing::SleepUntilDue(TickClock::now() + 800us);
    }
    const auto wall = TickClock::now() - start;
    const auto cpu = ThreadCpuTime() - cpuBefore;
    // The wall time of the waits, at least 80 ms, leaves room for thread time counted in
    // scheduler ticks and for a busy machine.
    EXPECT_LT(cpu, wall / 2) << "cpu " << cpu.count() << " ns over " << wall.count() << " ns";
}
