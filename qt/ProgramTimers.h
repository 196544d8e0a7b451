// SPDX-License-Identifier: MIT
#pragma once

#include "qt/PrecisionTimer.h"
#include "trainer/TimerFactory.h"

#include <QTimer>
#include <map>

// The Qt program's timers as the session makes and owns them: the Qt precision timer,
// and QTimer for the standard ones. Where each one is stays known here for the tests
// that look at them; it must outlive the session.
class ProgramTimers final : public trainer::TimerFactory {
public:
    std::unique_ptr<trainer::Timer>
    MakePrecisionTimer(trainer::TimerRole role, std::function<void(TickDue due)> onTick) override;
    std::unique_ptr<trainer::Timer> MakeStandardTimer(trainer::TimerRole role,
                                                      std::function<void()> onTick) override;

    PrecisionTimer& Precision(trainer::TimerRole role) const { return *precision_.at(role); }
    QTimer& Standard(trainer::TimerRole role) const { return *standard_.at(role); }

private:
    std::map<trainer::TimerRole, PrecisionTimer*> precision_;
    std::map<trainer::TimerRole, QTimer*> standard_;
};
