// SPDX-License-Identifier: MIT
#include "win32/WindowOwnerThread.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Runs the thread's message loop until `done` holds or the time is up.
template <typename Done> bool PumpUntil(Done done, std::chrono::milliseconds limit = 5s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    // The condition is tested before any message is taken, so one that already holds returns true
    // without running a queued call.
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        MSG message;
        // A null window takes messages for every window of this thread. Peeking returns at once on
        // an empty queue, where GetMessageW would block past the deadline.
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
            DispatchMessageW(&message);
        }
        Sleep(1);
    }
    return true;
}

TEST(WindowOwnerThread, RunsACallFromAnotherThreadOnTheThreadThatMadeIt) {
    WindowOwnerThread owner;
    std::atomic<DWORD> ranOn{0};
    std::thread worker([&] { EXPECT_TRUE(owner.Post([&] { ranOn = GetCurrentThreadId(); })); });
    // Once joined, the post is complete, yet this thread has pumped nothing, so the call must
    // still be waiting. Zero can stand for "not run" because no thread has that id.
    worker.join();
    EXPECT_EQ(ranOn, 0u) << "the call waits for the owner's message loop";
    ASSERT_TRUE(PumpUntil([&] { return ranOn != 0; }));
    EXPECT_EQ(ranOn, GetCurrentThreadId());
}

TEST(WindowOwnerThread, RunsCallsInTheOrderTheyCame) {
    WindowOwnerThread owner;
    std::vector<int> order;
    for (int call = 0; call < 5; ++call) {
        // The number is captured by value because the calls run only in the pump below, after the
        // loop variable is gone.
        owner.Post([&order, call] { order.push_back(call); });
    }
    ASSERT_TRUE(PumpUntil([&] { return order.size() == 5; }));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(WindowOwnerThread, DestroysTheCallsStillQueuedWhenItGoes) {
    auto token = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = token;
    bool ran = false;
    {
        WindowOwnerThread owner;
        // Moving the token in leaves the queued call as its only owner, so the weak pointer
        // expires only when that call is destroyed.
        owner.Post([token = std::move(token), &ran] { ran = true; });
    }
    // A message left behind for the destroyed window must not run anything either.
    PumpUntil([] { return false; }, 100ms);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(watch.expired()) << "an unrun call is destroyed, not leaked";
}

TEST(WindowOwnerThread, RunsADelayedCallAfterItsDelay) {
    WindowOwnerThread owner;
    const auto posted = std::chrono::steady_clock::now();
    // The default value, the clock's epoch, marks a call that has not run yet.
    std::chrono::steady_clock::time_point ran;
    owner.PostAfter(50ms, [&] { ran = std::chrono::steady_clock::now(); });
    ASSERT_TRUE(PumpUntil([&] { return ran != std::chrono::steady_clock::time_point{}; }));
    // The window timer may fire a tick early on some systems; never long before.
    EXPECT_GE(ran - posted, 30ms);
}

} // namespace
