// SPDX-License-Identifier: MIT
#pragma once

#include "TickCount.h"

#include <cstdint>

namespace trainer {

// Hears the trainer's judgements as it counts them, each with the tick count the trainer
// stamped it with (a grid instant during a timer's tick). A landing counts as a DoT not
// removed until a cure removes it, as the statistics count it.
class JudgementObserver {
public:
    virtual ~JudgementObserver() = default;
    virtual void DotLanded(TickCount at) = 0;
    // The last landing removed by a cure that ended `at`, `delayMs` after the landing.
    virtual void DotRemoved(TickCount at, std::uint32_t delayMs) = 0;
    virtual void CureTooEarly(TickCount at) = 0;
    virtual void StatisticsReset() = 0;
};

} // namespace trainer
