// SPDX-License-Identifier: MIT
#pragma once

#include "timing/OwnerThread.h"
#include "win32/Window.h"

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <mutex>

// Runs the precision timers' calls on the UI thread, from its message loop: a timer's
// worker queues a call and posts a message to this object's message-only window, and
// the call runs when the message arrives. The message carries no data; the calls
// travel through this object's own queue under its lock. Every message loop of the
// thread delivers them, also the system's own while a window is dragged or a message
// box is open. Calls still queued when this object is destroyed are dropped.
class WindowOwnerThread final : public timing::OwnerThread, private Window {
public:
    WindowOwnerThread();
    ~WindowOwnerThread() override;

    bool Post(std::function<void()> call) override;
    void PostAfter(std::chrono::milliseconds delay, std::function<void()> call) override;

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void RunPosted();

    std::mutex mutex_;
    std::deque<std::function<void()>> posted_;
    bool closed_ = false;
    // The delayed calls, by the id of the window timer that runs them (UI thread only).
    std::map<UINT_PTR, std::function<void()>> delayed_;
    UINT_PTR nextDelayId_ = 1;
};
