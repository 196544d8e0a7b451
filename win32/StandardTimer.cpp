// SPDX-License-Identifier: MIT
#include "win32/StandardTimer.h"

#include <stdexcept>

namespace {

constexpr UINT_PTR kTimerId = 1;

} // namespace

StandardTimer::StandardTimer(std::function<void()> onTimer) : onTimer_(std::move(onTimer)) {
    CreateParams params;
    params.className = L"CureTrainerStandardTimer";
    params.parent = HWND_MESSAGE;
    Create(params);
}

StandardTimer::~StandardTimer() {
    KillTimer(Handle(), kTimerId);
}

void StandardTimer::SetEnabled(bool on) {
    if (on == enabled_) {
        return;
    }
    enabled_ = on;
    Restart();
}

void StandardTimer::SetInterval(std::uint32_t milliseconds) {
    if (milliseconds == interval_) {
        return;
    }
    interval_ = milliseconds;
    Restart();
}

void StandardTimer::Restart() {
    KillTimer(Handle(), kTimerId);
    if (!enabled_ || interval_ == 0) {
        return;
    }
    // Setting the timer anew starts its countdown from now.
    if (SetTimer(Handle(), kTimerId, interval_, nullptr) == 0) {
        throw std::runtime_error("Недостаточно системных таймеров");
    }
}

LRESULT StandardTimer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && wParam == kTimerId) {
        // A tick the system had queued before a switch off is not the timer's any more.
        if (enabled_ && onTimer_) {
            onTimer_();
        }
        return 0;
    }
    return Window::HandleMessage(message, wParam, lParam);
}
