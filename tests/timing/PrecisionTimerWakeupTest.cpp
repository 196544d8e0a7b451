// SPDX-License-Identifier: MIT
#include "EventLoop.h"
#include "bench/ThreadWakeups.h"
#include "timing/PrecisionTimer.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace std::chrono_literals;

TEST(PrecisionTimerWakeups, AStoppedTimersThreadSleepsWithoutWakingUp) {
    TPrecisionTimer timer(nullptr);
    timer.SetInterval(5);
    const std::uint64_t beforeRunning = ContextSwitchesOfThreadsNamed(kPrecisionTimerThreadName);
    timer.SetEnabled(true);
    RunEventLoopFor(200ms);
    timer.SetEnabled(false);
    RunEventLoopFor(50ms);
    const std::uint64_t stopped = ContextSwitchesOfThreadsNamed(kPrecisionTimerThreadName);
    ASSERT_GT(stopped - beforeRunning, 10U) << "the worker thread was not found by its name";

    std::this_thread::sleep_for(1s);
    // Zero is what a wait with no time-out gives; one is allowed for a stray signal.
    EXPECT_LE(ContextSwitchesOfThreadsNamed(kPrecisionTimerThreadName) - stopped, 1U);
}

} // namespace
