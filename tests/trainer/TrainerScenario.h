// SPDX-License-Identifier: MIT
#pragma once

#include "support/SimulatedTrainer.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace trainer::test {

// Durations that follow from the defaults and the 25 ms tick.
inline constexpr std::uint64_t kDefaultMobCastMs = 6025; // 241 ticks
inline constexpr std::uint64_t kDefaultPauseMs = 3000;
inline constexpr std::uint64_t kDefaultCureMs = 525; // 21 ticks
inline constexpr std::uint64_t kDefaultReuseMs = 2500;

// A trainer in its starting state on simulated time, with t0 the moment the test began.
class TrainerScenario : public ::testing::Test {
protected:
    explicit TrainerScenario(std::uint64_t startMs = sim::SimulatedTrainer::kDefaultStartMs)
        : sim(startMs), t0(startMs) {}

    // Runs the simulation to `ms` after t0.
    void RunTo(std::uint64_t ms) { sim.scheduler.RunUntil(t0 + ms); }
    std::uint64_t Elapsed() const { return sim.Now() - t0; }
    // Presses the cure button so that a default cure ends `ms` after t0.
    void CureEndingAt(std::uint64_t ms) {
        RunTo(ms - kDefaultCureMs);
        sim.session.StartCure();
    }
    // Runs until the mob's next landing; false if none comes within a minute.
    bool RunToNextLanding() {
        const auto landings = sim.State().MobCastCount;
        return sim.AdvanceUntil([&] { return sim.State().MobCastCount > landings; }, 60'000);
    }

    sim::SimulatedTrainer sim;
    const std::uint64_t t0;
};

} // namespace trainer::test
