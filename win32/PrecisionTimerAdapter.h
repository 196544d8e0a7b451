// SPDX-License-Identifier: MIT
#pragma once

#include "timing/PrecisionTimer.h"
#include "trainer/Timer.h"

// Lets the trainer switch a precision timer, which keeps the trainer's timer rules by
// itself.
class PrecisionTimerAdapter final : public trainer::Timer {
public:
    explicit PrecisionTimerAdapter(timing::PrecisionTimer& timer) : timer_(timer) {}

    bool Enabled() const override { return timer_.Enabled(); }
    void SetEnabled(bool on) override { timer_.SetEnabled(on); }
    std::uint32_t Interval() const override { return timer_.Interval(); }
    void SetInterval(std::uint32_t milliseconds) override { timer_.SetInterval(milliseconds); }

private:
    timing::PrecisionTimer& timer_;
};
