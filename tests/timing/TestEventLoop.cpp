// SPDX-License-Identifier: MIT
#include "TestEventLoop.h"

#include <algorithm>

TestEventLoop::TestEventLoop() : thread_(std::this_thread::get_id()) {}

TestEventLoop::~TestEventLoop() {
    DropPending();
}

bool TestEventLoop::Post(std::function<void()> call) {
    {
        const std::lock_guard lock(mutex_);
        if (refusing_) {
            return false;
        }
        calls_.push_back(std::move(call));
    }
    posted_.notify_one();
    return true;
}

void TestEventLoop::PostAfter(std::chrono::milliseconds delay, std::function<void()> call) {
    delayed_.push_back({Clock::now() + delay, std::move(call)});
}

void TestEventLoop::RunFor(std::chrono::milliseconds duration) {
    const Clock::time_point until = Clock::now() + duration;
    while (Clock::now() < until) {
        ServeOnce(until);
    }
}

bool TestEventLoop::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const Clock::time_point until = Clock::now() + timeout;
    while (!done() && Clock::now() < until) {
        ServeOnce(std::min(until, Clock::now() + std::chrono::milliseconds(1)));
    }
    return done();
}

void TestEventLoop::SetRefusing(bool refusing) {
    const std::lock_guard lock(mutex_);
    refusing_ = refusing;
}

void TestEventLoop::DropPending() {
    std::deque<std::function<void()>> dropped;
    {
        const std::lock_guard lock(mutex_);
        dropped.swap(calls_);
    }
    // Destroyed with the lock released: a dropped tick tells its timer at once.
    dropped.clear();
    delayed_.clear();
}

void TestEventLoop::ServeOnce(Clock::time_point until) {
    const auto firstDue =
        std::min_element(delayed_.begin(), delayed_.end(),
                         [](const Delayed& a, const Delayed& b) { return a.due < b.due; });
    if (firstDue != delayed_.end() && firstDue->due <= Clock::now()) {
        const std::function<void()> call = std::move(firstDue->call);
        delayed_.erase(firstDue);
        call();
        return;
    }
    const Clock::time_point wakeAt =
        firstDue != delayed_.end() ? std::min(until, firstDue->due) : until;
    std::function<void()> call;
    {
        std::unique_lock lock(mutex_);
        posted_.wait_until(lock, wakeAt, [&] { return !calls_.empty(); });
        if (calls_.empty()) {
            return;
        }
        call = std::move(calls_.front());
        calls_.pop_front();
    }
    call();
}
