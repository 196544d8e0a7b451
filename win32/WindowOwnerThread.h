// SPDX-License-Identifier: MIT
#pragma once

#include "timing/CallQueue.h"
#include "timing/OwnerThread.h"
#include "win32/Window.h"

#include <chrono>
#include <functional>
#include <map>

// Runs the precision timers' calls on the UI thread, from its message loop: a timer's
// worker queues a call and a message to this object's message-only window wakes the
// thread for it. Every message loop of the thread delivers the message, also the
// system's own while a window is dragged or a message box is open: that is why the
// Windows program keeps a worker per timer, where the Linux one has the kernel wake its
// UI thread (qt/PrecisionTimer.h) — the system's modal loops run messages only, and
// would not watch a handle of ours. Calls still queued when this object is destroyed are
// dropped.
class WindowOwnerThread final : public timing::OwnerThread, private Window {
public:
    WindowOwnerThread();
    ~WindowOwnerThread() override;

    bool Post(std::function<void()> call) override { return queue_.Post(std::move(call)); }
    void PostAfter(std::chrono::milliseconds delay, std::function<void()> call) override;

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    timing::CallQueue queue_;
    // The delayed calls, by the id of the window timer that runs them (UI thread only).
    std::map<UINT_PTR, std::function<void()>> delayed_;
    UINT_PTR nextDelayId_ = 1;
};
