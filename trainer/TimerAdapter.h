// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/Timer.h"

#include <cstdint>
#include <utility>

namespace trainer {

// A precision timer of either frontend (the Qt one on Linux, timing::PrecisionTimer on
// Windows), made and owned here so that a timer factory can hand it to the session; it
// keeps the trainer's timer rules by itself.
template <class PrecisionTimer> class TimerAdapter final : public Timer {
public:
    template <class... Arguments>
    explicit TimerAdapter(Arguments&&... arguments)
        : timer_(std::forward<Arguments>(arguments)...) {}

    PrecisionTimer& Inner() { return timer_; }

    bool Enabled() const override { return timer_.Enabled(); }
    void SetEnabled(bool on) override { timer_.SetEnabled(on); }
    std::uint32_t Interval() const override { return timer_.Interval(); }
    void SetInterval(std::uint32_t milliseconds) override { timer_.SetInterval(milliseconds); }

private:
    PrecisionTimer timer_;
};

} // namespace trainer
