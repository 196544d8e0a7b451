// SPDX-License-Identifier: MIT
#include "TestEventLoop.h"
#include "ThreadWakeups.h"
#include "timing/PrecisionTimer.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace std::chrono_literals;
using timing::PrecisionTimer;

TEST(PrecisionTimerWakeups, AStoppedTimersThreadSleepsWithoutWakingUp) {
    TestEventLoop loop;
    PrecisionTimer timer(loop);
    timer.SetInterval(5);
    const std::uint64_t beforeRunning = ContextSwitchesOfThreadsNamed(PrecisionTimer::kThreadName);
    timer.SetEnabled(true);
    loop.RunFor(200ms);
    timer.SetEnabled(false);
    loop.RunFor(50ms);
    const std::uint64_t stopped = ContextSwitchesOfThreadsNamed(PrecisionTimer::kThreadName);
    ASSERT_GT(stopped - beforeRunning, 10U) << "the worker thread was not found by its name";

    std::this_thread::sleep_for(1s);
    // Zero is what a wait with no time-out gives; one is allowed for a stray signal.
    EXPECT_LE(ContextSwitchesOfThreadsNamed(PrecisionTimer::kThreadName) - stopped, 1U);
}

} // namespace
