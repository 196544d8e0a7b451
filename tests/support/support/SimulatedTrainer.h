// SPDX-License-Identifier: MIT
#pragma once

#include "support/FakeTimer.h"
#include "support/RecordingView.h"
#include "support/Scheduler.h"
#include "trainer/CastBar.h"
#include "trainer/Trainer.h"

#include <cstdint>

namespace trainer::sim {

// A trainer wired as the windows wire it, on simulated time: each timer's ticks go to its
// tick handler. It starts in the state the main window's show handler leaves it in.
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
    const TrainerState& State() const { return trainer.State(); }

    Scheduler scheduler;
    // Made in this order, so at equal moments the mob's tick comes before the cure's.
    FakeTimer tMob;
    FakeTimer tMobCastPause;
    FakeTimer tChar;
    FakeTimer tReuse;
    CastBar pbMobCast;
    CastBar pbCharCast;
    RecordingView view;
    Trainer trainer;
};

} // namespace trainer::sim
