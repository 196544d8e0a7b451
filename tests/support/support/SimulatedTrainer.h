// SPDX-License-Identifier: MIT
#pragma once

#include "support/FakeTimer.h"
#include "support/RecordingView.h"
#include "support/Scheduler.h"
#include "trainer/CastBar.h"
#include "trainer/Session.h"
#include "trainer/TimerFactory.h"
#include "trainer/Trainer.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace trainer::sim {

// The program's session on simulated time, its timers fake ones on the scheduler. It
// starts in the state the main window's first show leaves it in.
struct SimulatedTrainer final : TimerFactory {
    // Any moment but 0, which the trainer reads as "not set".
    static constexpr std::uint64_t kDefaultStartMs = 1'000'000;

    explicit SimulatedTrainer(std::uint64_t startMs = kDefaultStartMs);
    SimulatedTrainer(const SimulatedTrainer&) = delete;
    SimulatedTrainer& operator=(const SimulatedTrainer&) = delete;

    std::uint64_t Now() const { return scheduler.Now(); }
    void AdvanceBy(std::uint64_t ms) { scheduler.AdvanceBy(ms); }
    bool AdvanceUntil(const std::function<bool()>& done, std::uint64_t limitMs) {
        return scheduler.AdvanceUntil(done, limitMs);
    }
    const TrainerState& State() const { return session.Training().State(); }
    // The tick's grid instant on the simulated clock, as a precision timer gives it.
    std::chrono::steady_clock::time_point DueNow() const;

    std::unique_ptr<Timer> MakePrecisionTimer(TimerRole role,
                                              std::function<void(TickDue due)> onTick) override;
    std::unique_ptr<Timer> MakeStandardTimer(TimerRole role, std::function<void()> onTick) override;

private:
    FakeTimer& Made(TimerRole role) const;
    // Filled as the session makes its timers: before it.
    std::map<TimerRole, FakeTimer*> made_;

public:
    Scheduler scheduler;
    RecordingView view;
    // The session makes the timers, the mob's before the cure's, so at equal moments the
    // mob's tick comes first.
    Session session;
    FakeTimer& tMob;
    FakeTimer& tMobCastPause;
    FakeTimer& tChar;
    FakeTimer& tReuse;
    FakeTimer& tSettle;

    CastBar& pbMobCast = session.MobBar();
    CastBar& pbCharCast = session.CharBar();
};

} // namespace trainer::sim
