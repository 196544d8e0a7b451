// SPDX-License-Identifier: MIT
#include "win32/WindowOwnerThread.h"

#include <algorithm>
#include <utility>

namespace {

constexpr UINT kRunPosted = WM_APP + 1;

} // namespace

WindowOwnerThread::WindowOwnerThread() {
    CreateParams params;
    params.className = L"CureTrainerOwnerThread";
    params.parent = HWND_MESSAGE;
    Create(params);
}

WindowOwnerThread::~WindowOwnerThread() {
    std::deque<std::function<void()>> dropped;
    {
        const std::lock_guard lock(mutex_);
        closed_ = true;
        dropped.swap(posted_);
    }
    for (const auto& [id, call] : delayed_) {
        KillTimer(Handle(), id);
    }
    // The unrun calls are destroyed here, outside the lock: destroying one tells its
    // timer that the tick was dropped.
}

bool WindowOwnerThread::Post(std::function<void()> call) {
    const std::lock_guard lock(mutex_);
    if (closed_) {
        return false;
    }
    const bool wake = posted_.empty();
    posted_.push_back(std::move(call));
    // One message runs every call queued by the time it arrives.
    if (wake && PostMessageW(Handle(), kRunPosted, 0, 0) == FALSE) {
        posted_.pop_back();
        return false;
    }
    return true;
}

void WindowOwnerThread::PostAfter(std::chrono::milliseconds delay, std::function<void()> call) {
    const UINT_PTR id = nextDelayId_++;
    const auto milliseconds = static_cast<UINT>(
        std::max<std::chrono::milliseconds::rep>(USER_TIMER_MINIMUM, delay.count()));
    if (SetTimer(Handle(), id, milliseconds, nullptr) != 0) {
        delayed_.emplace(id, std::move(call));
    }
}

void WindowOwnerThread::RunPosted() {
    std::deque<std::function<void()>> calls;
    {
        const std::lock_guard lock(mutex_);
        calls.swap(posted_);
    }
    for (std::function<void()>& call : calls) {
        call();
    }
}

LRESULT WindowOwnerThread::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case kRunPosted:
        RunPosted();
        return 0;
    case WM_TIMER: {
        KillTimer(Handle(), wParam);
        const auto found = delayed_.find(wParam);
        if (found != delayed_.end()) {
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
