// SPDX-License-Identifier: MIT
#include "TestEventLoop.h"
#include "timing/PrecisionTimer.h"

#include <chrono>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using timing::PrecisionTimer;

// Far beyond any healthy destruction (microseconds), far below a hang.
constexpr auto kPrompt = 500ms;

// Destroys the timer and checks that it returned promptly.
void DestroyPromptly(PrecisionTimer* timer) {
    const auto before = Clock::now();
    delete timer;
    EXPECT_LT(Clock::now() - before, kPrompt);
}

TEST(PrecisionTimerDestroy, OneThatNeverRanEndsAtOnce) {
    TestEventLoop loop;
    for (int round = 0; round < 500; ++round) {
        auto* timer = new PrecisionTimer(loop);
        timer->SetInterval(static_cast<std::uint32_t>(round % 3));
        timer->SetPriority(timing::ThreadPriority::Higher);
        if (round % 2 == 0) {
            // On with interval 0 or 2 and gone before its thread came to anything.
            timer->SetEnabled(true);
        }
        DestroyPromptly(timer);
    }
}

TEST(PrecisionTimerDestroy, ARunningOneEndsAndNoQueuedTickReachesItAfterwards) {
    TestEventLoop loop;
    for (int round = 0; round < 100; ++round) {
        auto* timer = new PrecisionTimer(loop);
        int ticksAfterDestroy = 0;
        bool destroyed = false;
        timer->SetOnTick([&](timing::TickClock::time_point) {
            if (destroyed) {
                ++ticksAfterDestroy;
            }
        });
        timer->SetInterval(1);
        timer->SetEnabled(true);
        loop.RunFor(std::chrono::milliseconds(round % 5));
        ASSERT_TRUE(loop.AwaitQueued(5s)) << "no tick was queued to outlive the timer";
        DestroyPromptly(timer);
        destroyed = true;
        loop.RunFor(2ms);
        ASSERT_EQ(ticksAfterDestroy, 0) << "round " << round;
    }
}

TEST(PrecisionTimerDestroy, OneDestroyedFromInsideItsOwnHandlerEnds) {
    TestEventLoop loop;
    for (int round = 0; round < 50; ++round) {
        auto* timer = new PrecisionTimer(loop);
        int ticks = 0;
        timer->SetOnTick([&](timing::TickClock::time_point) {
            ++ticks;
            DestroyPromptly(timer);
        });
        timer->SetInterval(1);
        timer->SetEnabled(true);
        ASSERT_TRUE(loop.RunUntil([&] { return ticks > 0; }, 5s)) << "round " << round;
        loop.RunFor(3ms);
        ASSERT_EQ(ticks, 1) << "round " << round;
    }
}

TEST(PrecisionTimerDestroy, OneWhoseWorkerWaitsForABusyOwnerEnds) {
    // The event loop is not served (the UI thread is busy, or its loop has already
    // ended at exit) while the worker waits for its tick to be run: the destruction
    // must release the worker, and the tick still queued must never run.
    TestEventLoop loop;
    for (int round = 0; round < 50; ++round) {
        auto* timer = new PrecisionTimer(loop);
        int ticks = 0;
        timer->SetOnTick([&](timing::TickClock::time_point) { ++ticks; });
        timer->SetInterval(1);
        timer->SetEnabled(true);
        ASSERT_TRUE(loop.AwaitQueued(5s)) << "no tick came to wait for the busy owner";
        DestroyPromptly(timer);
        loop.RunFor(2ms);
        ASSERT_EQ(ticks, 0) << "round " << round;
    }
}

TEST(PrecisionTimerDestroy, TicksLeftInTheOwnersQueueMayOutliveTheTimer) {
    // An owner that drops its queue only after the timer is gone (a window closed
    // later) destroys ticks whose timer no longer exists.
    auto loop = std::make_unique<TestEventLoop>();
    auto* timer = new PrecisionTimer(*loop);
    timer->SetInterval(1);
    timer->SetEnabled(true);
    ASSERT_TRUE(loop->AwaitQueued(5s)) << "no tick was queued to outlive the timer";
    DestroyPromptly(timer);
    EXPECT_EQ(loop->DropPending(), 1U) << "the one tick on its way, destroyed after its timer";
    loop.reset();
}

} // namespace
