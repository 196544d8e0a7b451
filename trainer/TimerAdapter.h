// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/Timer.h"

#include <cstdint>

namespace trainer {

// Lets the trainer switch a precision timer of either frontend (the Qt one on Linux,
// timing::PrecisionTimer on Windows), which keeps the trainer's timer rules by itself.
template <class PrecisionTimer> class TimerAdapter final : public Timer {
public:
    explicit TimerAdapter(PrecisionTimer& timer) : timer_(timer) {}

    bool Enabled() const override { return timer_.Enabled(); }
    void SetEnabled(bool on) override { timer_.SetEnabled(on); }
    std::uint32_t Interval() const override { return timer_.Interval(); }
    void SetInterval(std::uint32_t milliseconds) override { timer_.SetInterval(milliseconds); }

private:
    PrecisionTimer& timer_;
};

} // namespace trainer
