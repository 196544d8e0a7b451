// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <functional>

namespace timing {

// The one thing a PrecisionTimer needs from the program it serves: a way to run a call
// on the thread that owns the timer (the UI thread), from that thread's event loop. An
// implementation keeps the calls in a CallQueue and adds how its thread is woken: a
// Win32 program posts a message to a window of its UI thread and runs the calls when
// the message arrives.
//
// An implementation must outlive every timer that uses it.
class OwnerThread {
public:
    virtual ~OwnerThread() = default;

    // Called on the timer's worker thread, without blocking: queues `call` to run on
    // the owner's thread later, never inside Post. The call must reach that thread
    // through a synchronisation the implementation owns (a lock, a message queue), not
    // through unsynchronised memory. Returns false when the owner can take no more
    // calls (its window or event loop is gone); the call is then dropped.
    //
    // A call that was accepted but will never run (its owner went first) must be
    // destroyed, not leaked: destroying an unrun call is how the timer learns that its
    // tick was dropped, and it goes on with the next one.
    virtual bool Post(std::function<void()> call) = 0;

    // Called on the owner's thread: runs `call` there once `delay` has passed, unless
    // the owner goes first. Used rarely (to try again to start a worker thread), so a
    // coarse timer is good enough.
    virtual void PostAfter(std::chrono::milliseconds delay, std::function<void()> call) = 0;
};

} // namespace timing
