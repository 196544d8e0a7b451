// SPDX-License-Identifier: MIT
#pragma once

#include "timing/CallQueue.h"
#include "timing/OwnerThread.h"
#include "timing/TickClock.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// The owner's thread of the timers under test, with the standard library only: the
// thread that creates it serves the calls posted to it whenever it runs the loop, as a
// UI thread's event loop would. The loop may be run again from inside a call.
class TestEventLoop final : public timing::OwnerThread {
public:
    TestEventLoop();
    // Drops the calls not yet run, as an owner that goes away does.
    ~TestEventLoop() override;

    TestEventLoop(const TestEventLoop&) = delete;
    TestEventLoop& operator=(const TestEventLoop&) = delete;

    bool Post(std::function<void()> call) override;
    void PostAfter(std::chrono::milliseconds delay, std::function<void()> call) override;

    // Serves calls for `duration`, sleeping in between (not in slices, which would delay
    // ticks and bend the figures).
    void RunFor(std::chrono::milliseconds duration);
    // Serves calls until `done` holds or `timeout` passes; returns whether `done` held.
    bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout);

    // While refusing, Post accepts no call, as for an owner whose window is gone.
    void SetRefusing(bool refusing);
    // Destroys the posted calls not yet run, as a closed window's queue does, and
    // returns how many there were.
    std::size_t DropPending();
    // Waits, serving nothing (a busy UI thread), until a call is queued; false if none
    // came within `timeout`.
    bool AwaitQueued(std::chrono::milliseconds timeout) const;
    // How many calls Post has refused so far.
    std::size_t Refused() const { return refused_; }

    bool OnLoopThread() const { return std::this_thread::get_id() == thread_; }

private:
    using Clock = timing::TickClock;
    struct Delayed {
        Clock::time_point due;
        std::function<void()> call;
    };

    // Runs the calls that are ready, or sleeps until `until` or until one is posted.
    void ServeOnce(Clock::time_point until);

    const std::thread::id thread_;
    std::mutex wakeMutex_;
    std::condition_variable wake_;
    bool woken_ = false;
    std::atomic<std::size_t> refused_{0};
    timing::CallQueue queue_;
    // Owner's thread only.
    std::vector<Delayed> delayed_;
};
