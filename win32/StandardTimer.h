// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/Timer.h"
#include "win32/Window.h"

#include <cstdint>
#include <functional>

// The system's window timer (SetTimer) as the trainer switches it, for the pause
// between mob casts: its ticks come through the message loop of the thread that made
// it. It has a message-only window of its own to receive them.
//
// Switching it on from off starts a fresh countdown; a different interval restarts a
// running countdown with the new value; the interval it has, or a switch on while on,
// changes nothing. With interval 0 it gives no ticks.
class StandardTimer final : public trainer::Timer, private Window {
public:
    explicit StandardTimer(std::function<void()> onTimer);
    ~StandardTimer() override;

    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool on) override;
    std::uint32_t Interval() const override { return interval_; }
    void SetInterval(std::uint32_t milliseconds) override;

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Restart();

    std::function<void()> onTimer_;
    bool enabled_ = false;
    std::uint32_t interval_ = 1000;
};
