// SPDX-License-Identifier: MIT
#pragma once

#include "TickCount.h"

#include <cstdint>

namespace trainer {

// What the trainer knows between events, and its statistics counters.
struct TrainerState {
    bool MobCasting = false;
    TickCount MobCastEndTick = 0;  // 0 while the mob casts and before its first landing
    TickCount CharCastEndTick = 0; // 0 while a cure casts and before the first cure ends
    // The last landing has already been counted as removed (or the statistics were reset
    // after it), so further cures before the next landing remove nothing.
    bool LandingSettled = false;

    std::int32_t MobCastCount = 0;
    std::int32_t CharCastCount = 0;
    std::int32_t DotsRemovedCount = 0;
    std::int32_t DotsNotRemovedCount = 0;
    std::int32_t EarlyCureCount = 0;
    std::uint32_t TotalRemovalTime = 0; // ms
};

} // namespace trainer
