// SPDX-License-Identifier: MIT
#include "ExpectedLines.h"
#include "TrainerScenario.h"

#include <gtest/gtest.h>

namespace trainer::test {
namespace {

using CharCast = TrainerScenario;

TEST_F(CharCast, APressStartsTheCastAndLocksTheButton) {
    sim.session.StartCure();

    // The default 0.5 s at 20 units a second.
    EXPECT_EQ(sim.pbCharCast.Max(), 10);
    EXPECT_EQ(sim.pbCharCast.Text(), "Исцеление");
    EXPECT_TRUE(sim.tChar.Enabled());
    EXPECT_TRUE(sim.tReuse.Enabled());
    EXPECT_EQ(sim.tReuse.Interval(), 2500u);
    EXPECT_FALSE(sim.view.CureEnabled);
    // Zero stands for no cure finished yet; the tick is written at completion, not at the press.
    EXPECT_EQ(sim.State().CharCastEndTick, 0u);
}

// The 10 units fill in 20 ticks and the 21st completes; at 25 ms a tick that is 525 ms after the
// press. Completion also stops the timer and empties the bar for the next cure.
TEST_F(CharCast, DefaultCureCompletesOnThe21stTick) {
    sim.session.StartCure();
    ASSERT_TRUE(sim.AdvanceUntil([&] { return sim.State().CharCastCount == 1; }, 10'000));

    EXPECT_EQ(Elapsed(), kDefaultCureMs);
    EXPECT_EQ(sim.tChar.Ticks(), 21u);
    EXPECT_EQ(sim.State().CharCastEndTick, t0 + kDefaultCureMs);
    EXPECT_FALSE(sim.tChar.Enabled());
    EXPECT_EQ(sim.pbCharCast.Position(), 0);
    EXPECT_EQ(sim.pbCharCast.Text(), "");
}

TEST_F(CharCast, ACureWithNoLandingYetCountsOnlyAsACast) {
    sim.session.StartCure();
    RunTo(kDefaultCureMs);

    // With no landing to judge against, the cure is neither a removal nor an early one, and no
    // average line appears.
    EXPECT_EQ(sim.view.Statistics, ExpectedLines({.charCasts = 1}));
    EXPECT_TRUE(sim.view.ResultVisible);
    EXPECT_EQ(sim.view.ResultCaption, "") << "the label shows the caption it had";
}

TEST_F(CharCast, TheLockoutLastsOneReuseTimeFromEachPress) {
    sim.session.StartCure();
    RunTo(kDefaultReuseMs - 1);
    EXPECT_FALSE(sim.view.CureEnabled);
    RunTo(kDefaultReuseMs);
    EXPECT_TRUE(sim.view.CureEnabled);
    EXPECT_FALSE(sim.tReuse.Enabled());

    // Well past the first lockout's end at 2500, so this press starts a new one, which ends at
    // 6500.
    RunTo(4000);
    sim.session.StartCure();
    EXPECT_FALSE(sim.view.CureEnabled) << "a second press locks again";
    RunTo(4000 + kDefaultReuseMs - 1);
    EXPECT_FALSE(sim.view.CureEnabled);
    RunTo(4000 + kDefaultReuseMs);
    EXPECT_TRUE(sim.view.CureEnabled);
    // One tick for each lockout: the timer stops itself when it unlocks the button.
    EXPECT_EQ(sim.tReuse.Ticks(), 2u);
}

// The locked button takes no press; were StartCure reached anyway, the running lockout
// keeps its end, since the timer is already on with the same interval.
TEST_F(CharCast, StartingACureDuringTheLockoutKeepsTheLockoutsEnd) {
    sim.session.StartCure();
    RunTo(1000);
    // Were the timer restarted here, the lockout would end at 3500 and the button would still be
    // locked at 2500.
    sim.session.StartCure();
    RunTo(kDefaultReuseMs);
    EXPECT_TRUE(sim.view.CureEnabled);
}

TEST_F(CharCast, APressDuringARunningCureRelocksAndLeavesTheCastAlone) {
    // The reuse time is made shorter than the cast, so the button comes back while the cure still
    // runs.
    sim.session.SetCharCastTime(2.0);
    sim.session.SetReuseTime(0.5);
    sim.session.StartCure();
    RunTo(500);
    ASSERT_TRUE(sim.view.CureEnabled);

    // Off the 25 ms grid on purpose: the last tick was the 40th, at 1000, which puts the bar at
    // 20. If the second press restarted the cast's timer, the remaining 41 ticks would count from
    // 1010 and end at 2035 instead of 2025.
    RunTo(1010);
    const double position = sim.pbCharCast.Position();
    ASSERT_EQ(position, 20);
    sim.session.StartCure();
    EXPECT_EQ(sim.pbCharCast.Position(), position);
    EXPECT_EQ(sim.pbCharCast.Max(), 40);
    EXPECT_FALSE(sim.view.CureEnabled);

    RunTo(1509);
    EXPECT_FALSE(sim.view.CureEnabled);
    RunTo(1510);
    EXPECT_TRUE(sim.view.CureEnabled) << "a full reuse time from the second press";

    ASSERT_TRUE(sim.AdvanceUntil([&] { return sim.State().CharCastCount == 1; }, 10'000));
    EXPECT_EQ(Elapsed(), 2025u) << "the cast kept its phase: 81 ticks from the first press";
    // Run on long enough for a cast queued by the second press to show itself in the count.
    RunTo(10'000);
    EXPECT_EQ(sim.State().CharCastCount, 1) << "one cast, however many presses";
}

TEST_F(CharCast, ChangingTheReuseTimeDuringTheLockoutRestartsItFromTheChange) {
    struct Case {
        const char* name;
        double seconds;
        std::uint64_t unlock; // ms after the press
    };
    const Case cases[] = {
        {"shorter", 1.0, 2000},
        {"longer", 3.0, 4000},
        {"shorter than what has already passed", 0.1, 1100},
    };
    // The new time counts in full from the change at 1000, whatever has already passed: 0.1 s
    // unlocks at 1100, not at once.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh trainer. Before the :: only namespaces and types are looked up,
        // so the fixture's member sim does not hide the namespace.
        sim::SimulatedTrainer run;
        const std::uint64_t start = run.Now();
        run.session.StartCure();
        run.scheduler.RunUntil(start + 1000);
        run.session.SetReuseTime(c.seconds);

        ASSERT_TRUE(run.AdvanceUntil([&] { return run.view.CureEnabled; }, 60'000));
        EXPECT_EQ(run.Now() - start, c.unlock);
    }
}

TEST_F(CharCast, AReuseTimeChangedWhileReadyIsTheNextLockout) {
    sim.session.SetReuseTime(1.2);
    // With no lockout running, the new interval must not start the timer by itself.
    EXPECT_FALSE(sim.tReuse.Enabled());
    sim.session.StartCure();
    ASSERT_TRUE(sim.AdvanceUntil([&] { return sim.view.CureEnabled; }, 60'000));
    EXPECT_EQ(Elapsed(), 1200u);
}

TEST_F(CharCast, ChangingTheCastTimeDuringACure) {
    struct Case {
        const char* name;
        double seconds;
        std::uint64_t end; // ms after the press
    };
    // The change comes after 10 ticks, with the bar at 5 of 10.
    const Case cases[] = {
        {"lowered below the bar: ends on the next tick", 0.1, 275},
        {"raised: the cast lengthens", 1.0, 1025},
    };
    // Lowered to 0.1 s, Max becomes 2 and the bar is cut from 5 to 2, so the 11th tick completes,
    // at 275. Raised to 1 s, Max is 20: 15 units take 30 ticks and one more completes, the 41st in
    // all, at 1025.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::SimulatedTrainer run;
        const std::uint64_t start = run.Now();
        run.session.StartCure();
        run.scheduler.RunUntil(start + 250);
        ASSERT_EQ(run.pbCharCast.Position(), 5);

        run.session.SetCharCastTime(c.seconds);

        ASSERT_TRUE(run.AdvanceUntil([&] { return run.State().CharCastCount == 1; }, 60'000));
        EXPECT_EQ(run.Now() - start, c.end);
    }
}

} // namespace
} // namespace trainer::test
