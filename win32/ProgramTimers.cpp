// SPDX-License-Identifier: MIT
#include "win32/ProgramTimers.h"

#include "timing/PrecisionTimer.h"
#include "trainer/TimerAdapter.h"
#include "win32/StandardTimer.h"

// Makes both timer kinds behind the trainer::Timer interface and gives the caller ownership; the
// role is ignored, so it changes nothing in how a timer is built.
std::unique_ptr<trainer::Timer>
ProgramTimers::MakePrecisionTimer(trainer::TimerRole, std::function<void(TickDue)> onTick) {
    auto timer = std::make_unique<trainer::TimerAdapter<timing::PrecisionTimer>>(ownerThread_);
    // The handler goes in before the timer is handed out, so the caller never holds one without
    // it.
    timer->Inner().SetOnTick(std::move(onTick));
    return timer;
}

std::unique_ptr<trainer::Timer> ProgramTimers::MakeStandardTimer(trainer::TimerRole,
                                                                 std::function<void()> onTick) {
    return std::make_unique<StandardTimer>(std::move(onTick));
}
