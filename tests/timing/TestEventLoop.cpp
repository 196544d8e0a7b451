// SPDX-License-Identifier: MIT
#include "TestEventLoop.h"

#include <algorithm>

// Runs posted and delayed calls on one thread, sleeping on a condition variable until there is
// work or a deadline. The callback given to queue_ sets woken_ and signals wake_, which ends the
// sleep in ServeOnce, and ServeOnce then clears the flag and runs the queue. Delayed calls sit in
// a plain vector without a lock, and one that is due goes ahead of the posted calls. RunFor and
// RunUntil repeat ServeOnce against their deadlines.
TestEventLoop::TestEventLoop()
    : thread_(std::this_thread::get_id()), queue_([this] {
          {
              const std::lock_guard lock(wakeMutex_);
              woken_ = true;
          }
          wake_.notify_one();
          return true;
      }) {}

TestEventLoop::~TestEventLoop() {
    queue_.Close();
}

bool TestEventLoop::Post(std::function<void()> call) {
    const bool accepted = queue_.Post(std::move(call));
    if (!accepted) {
        ++refused_;
    }
    return accepted;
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
        // Slices of at most 1 ms let `done` be asked again even when nothing is posted.
        ServeOnce(std::min(until, Clock::now() + std::chrono::milliseconds(1)));
    }
    return done();
}

bool TestEventLoop::AwaitQueued(std::chrono::milliseconds timeout) const {
    const Clock::time_point until = Clock::now() + timeout;
    while (queue_.Queued() == 0) {
        if (Clock::now() >= until) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return true;
}

void TestEventLoop::SetRefusing(bool refusing) {
    queue_.SetAccepting(!refusing);
}

std::size_t TestEventLoop::DropPending() {
    delayed_.clear();
    return queue_.DropPosted();
}

void TestEventLoop::ServeOnce(Clock::time_point until) {
    const auto firstDue =
        std::min_element(delayed_.begin(), delayed_.end(),
                         [](const Delayed& a, const Delayed& b) { return a.due < b.due; });
    if (firstDue != delayed_.end() && firstDue->due <= Clock::now()) {
        // Taken out of the list before it runs: the call may add delayed calls or run the loop
        // again, and either could invalidate firstDue.
        const std::function<void()> call = std::move(firstDue->call);
        delayed_.erase(firstDue);
        call();
        return;
    }
    const Clock::time_point wakeAt =
        firstDue != delayed_.end() ? std::min(until, firstDue->due) : until;
    {
        std::unique_lock lock(wakeMutex_);
        if (!wake_.wait_until(lock, wakeAt, [&] { return woken_; })) {
            return;
        }
        // Cleared before the queue runs, so a post made during RunPosted sets it again and the
        // next ServeOnce does not sleep through it.
        woken_ = false;
    }
    queue_.RunPosted();
}
