// SPDX-License-Identifier: MIT
#pragma once

#include "support/FakeTimer.h"
#include "support/RecordingView.h"
#include "support/Scheduler.h"
#include "trainer/CastBar.h"
#include "trainer/Session.h"
#include "trainer/Trainer.h"

#include <chrono>
#include <cstdint>

namespace trainer::sim {

// The program's session on simulated time: each fake timer's ticks go to the session's
// tick handler, as a frontend routes its real timers' ticks. It starts in the state the
// main window's first show leaves it in.
struct SimulatedTrainer {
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
    std::chrono::steady_clock::time_point TickDue() const;

    Scheduler scheduler;
    // Made in this order, so at equal moments the mob's tick comes before the cure's.
    FakeTimer tMob;
    FakeTimer tMobCastPause;
    FakeTimer tChar;
    FakeTimer tReuse;
    FakeTimer tSettle;
    RecordingView view;
    Session session;
    CastBar& pbMobCast = session.MobBar();
    CastBar& pbCharCast = session.CureBar();
};

} // namespace trainer::sim
