// SPDX-License-Identifier: MIT
#include "EventLoop.h"
#include "timing/PrecisionTimer.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Far beyond any healthy destruction (microseconds), far below a hang.
constexpr auto kPrompt = 500ms;

// Destroys the timer and checks that it returned promptly.
void DestroyPromptly(TPrecisionTimer* timer) {
    const auto before = Clock::now();
    delete timer;
    EXPECT_LT(Clock::now() - before, kPrompt);
}

TEST(PrecisionTimerDestroy, OneThatNeverRanEndsAtOnce) {
    for (int round = 0; round < 500; ++round) {
        auto* timer = new TPrecisionTimer(nullptr);
        timer->SetInterval(static_cast<std::uint32_t>(round % 3));
        timer->SetThreadPriority(QThread::HighPriority);
        if (round % 2 == 0) {
            // On with interval 0 or 2 and gone before its thread came to anything.
            timer->SetEnabled(true);
        }
        DestroyPromptly(timer);
    }
}

TEST(PrecisionTimerDestroy, ARunningOneEndsAndNoQueuedTickReachesItAfterwards) {
    for (int round = 0; round < 100; ++round) {
        auto* timer = new TPrecisionTimer(nullptr);
        int ticksAfterDestroy = 0;
        bool destroyed = false;
        timer->SetOnTimer([&](TPrecisionTimer&) {
            if (destroyed) {
                ++ticksAfterDestroy;
            }
        });
        timer->SetInterval(1);
        timer->SetEnabled(true);
        RunEventLoopFor(std::chrono::milliseconds(round % 5));
        DestroyPromptly(timer);
        destroyed = true;
        RunEventLoopFor(2ms);
        ASSERT_EQ(ticksAfterDestroy, 0) << "round " << round;
    }
}

TEST(PrecisionTimerDestroy, OneDestroyedFromInsideItsOwnOnTimerEnds) {
    for (int round = 0; round < 50; ++round) {
        auto* timer = new TPrecisionTimer(nullptr);
        int ticks = 0;
        timer->SetOnTimer([&](TPrecisionTimer& sender) {
            ++ticks;
            DestroyPromptly(&sender);
        });
        timer->SetInterval(1);
        timer->SetEnabled(true);
        ASSERT_TRUE(RunEventLoopUntil([&] { return ticks > 0; }, 5s)) << "round " << round;
        RunEventLoopFor(3ms);
        ASSERT_EQ(ticks, 1) << "round " << round;
    }
}

TEST(PrecisionTimerDestroy, OneWhoseWorkerWaitsForABusyEventLoopEnds) {
    // The event loop is not served (the UI thread is busy, or its loop has already
    // ended at exit) while the worker waits for its tick to be run: the destruction
    // must release the worker, and the tick still queued must never run.
    for (int round = 0; round < 50; ++round) {
        auto* timer = new TPrecisionTimer(nullptr);
        int ticks = 0;
        timer->SetOnTimer([&](TPrecisionTimer&) { ++ticks; });
        timer->SetInterval(1);
        timer->SetEnabled(true);
        std::this_thread::sleep_for(5ms);
        DestroyPromptly(timer);
        RunEventLoopFor(2ms);
        ASSERT_EQ(ticks, 0) << "round " << round;
    }
}

TEST(PrecisionTimerDestroy, OneOwnedByAnObjectEndsWithIt) {
    for (int round = 0; round < 50; ++round) {
        auto* owner = new QObject;
        auto* timer = new TPrecisionTimer(owner);
        int ticks = 0;
        timer->SetOnTimer([&](TPrecisionTimer&) { ++ticks; });
        timer->SetInterval(1);
        timer->SetEnabled(true);
        RunEventLoopFor(std::chrono::milliseconds(round % 4));
        const auto before = Clock::now();
        delete owner;
        EXPECT_LT(Clock::now() - before, kPrompt);
        const int ticksAtDestroy = ticks;
        RunEventLoopFor(2ms);
        ASSERT_EQ(ticks, ticksAtDestroy) << "round " << round;
    }
}

} // namespace
