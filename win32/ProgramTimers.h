// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/TimerFactory.h"
#include "win32/WindowOwnerThread.h"

// The Windows program's timers as the session makes and owns them: timing's precision
// timer, whose ticks reach the UI thread through `ownerThread`, and the system's window
// timer for the standard ones. `ownerThread` must outlive every timer made.
class ProgramTimers final : public trainer::TimerFactory {
public:
    explicit ProgramTimers(WindowOwnerThread& ownerThread) : ownerThread_(ownerThread) {}

    std::unique_ptr<trainer::Timer>
    MakePrecisionTimer(trainer::TimerRole role, std::function<void(TickDue due)> onTick) override;
    std::unique_ptr<trainer::Timer> MakeStandardTimer(trainer::TimerRole role,
                                                      std::function<void()> onTick) override;

private:
    WindowOwnerThread& ownerThread_;
};
