// SPDX-License-Identifier: MIT
#include "win32/WindowOwnerThread.h"

#include <algorithm>
#include <utility>

namespace {

// Runs calls on the thread that created its message-only window. The queue wakes that thread by
// posting kRunPosted, and HandleMessage then lets it run what waits; delayed calls sit in delayed_
// under their timer's id until WM_TIMER arrives. Both need that thread to keep dispatching
// messages.
constexpr UINT kRunPosted = WM_APP + 1;

} // namespace

WindowOwnerThread::WindowOwnerThread()
    : queue_([this] { return PostMessageW(Handle(), kRunPosted, 0, 0) != FALSE; }) {
    CreateParams params;
    params.className = L"CureTrainerOwnerThread";
    params.parent = HWND_MESSAGE;
    Create(params);
}

WindowOwnerThread::~WindowOwnerThread() {
    // Before the window goes: from here on no call waits for a message that cannot come.
    queue_.Close();
    for (const auto& [id, call] : delayed_) {
        KillTimer(Handle(), id);
    }
}

void WindowOwnerThread::PostAfter(std::chrono::milliseconds delay, std::function<void()> call) {
    const UINT_PTR id = nextDelayId_++;
    // Zero and negative delays are raised to the system's minimum, so the cast to unsigned cannot
    // turn -1 into a huge wait.
    const auto milliseconds = static_cast<UINT>(
        std::max<std::chrono::milliseconds::rep>(USER_TIMER_MINIMUM, delay.count()));
    if (SetTimer(Handle(), id, milliseconds, nullptr) != 0) {
        delayed_.emplace(id, std::move(call));
    }
}

LRESULT WindowOwnerThread::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case kRunPosted:
        queue_.RunPosted();
        return 0;
    case WM_TIMER: {
        // Window timers repeat until killed; this makes each one fire once.
        KillTimer(Handle(), wParam);
        const auto found = delayed_.find(wParam);
        if (found != delayed_.end()) {
            // Taken out of the map before it runs, so the call may itself use PostAfter, and an
            // exception leaves no stale entry.
            std::function<void()> call = std::move(found->second);
            delayed_.erase(found);
            call();
        }
        return 0;
    }
    default:
        return Window::HandleMessage(message, wParam, lParam);
    }
}
