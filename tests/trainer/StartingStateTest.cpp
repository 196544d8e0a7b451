// SPDX-License-Identifier: MIT
#include "ExpectedLines.h"
#include "TrainerScenario.h"

#include <gtest/gtest.h>

namespace trainer::test {
namespace {

using StartingState = TrainerScenario;

// Pins the defaults in both forms, the settings and the timer intervals that follow from them: a
// pause of 3 gives 3000 ms and a reuse of 2.5 gives 2500 ms.
TEST_F(StartingState, EverythingAtRest) {
    EXPECT_EQ(sim.pbMobCast.Position(), 0);
    EXPECT_EQ(sim.pbMobCast.Text(), "");
    EXPECT_EQ(sim.pbCharCast.Position(), 0);
    EXPECT_EQ(sim.pbCharCast.Text(), "");
    EXPECT_FALSE(sim.tMob.Enabled());
    EXPECT_EQ(sim.tMob.Interval(), 25u);
    EXPECT_FALSE(sim.tMobCastPause.Enabled());
    EXPECT_EQ(sim.tMobCastPause.Interval(), 3000u);
    EXPECT_FALSE(sim.tChar.Enabled());
    EXPECT_EQ(sim.tChar.Interval(), 25u);
    EXPECT_FALSE(sim.tReuse.Enabled());
    EXPECT_EQ(sim.tReuse.Interval(), 2500u);

    const TrainerState& state = sim.State();
    EXPECT_FALSE(state.MobCasting);
    EXPECT_EQ(state.MobCastEndTick, 0u);
    EXPECT_EQ(state.CharCastEndTick, 0u);
    EXPECT_EQ(state.MobCastCount, 0);
    EXPECT_EQ(state.CharCastCount, 0);
    EXPECT_EQ(state.DotsRemovedCount, 0);
    EXPECT_EQ(state.DotsNotRemovedCount, 0);
    EXPECT_EQ(state.EarlyCureCount, 0);
    EXPECT_EQ(state.TotalRemovalTime, 0u);

    EXPECT_EQ(sim.view.StatisticsShown, 0) << "the list stays empty";
    EXPECT_FALSE(sim.view.ResultVisible);
    EXPECT_TRUE(sim.view.CureEnabled);
    EXPECT_TRUE(sim.view.ResetEnabled);

    const Settings& settings = sim.session.Training().CurrentSettings();
    EXPECT_EQ(settings.Pause, 3);
    EXPECT_EQ(settings.MobCast, 6.0);
    EXPECT_EQ(settings.CharCast, 0.5);
    EXPECT_EQ(settings.Reuse, 2.5);
    EXPECT_FALSE(settings.Repeating);
}

TEST_F(StartingState, NothingRunsUntilTheUserActs) {
    RunTo(10 * 60'000);
    // The counts are unsigned, so a sum of zero after ten simulated minutes means that no timer
    // ticked.
    EXPECT_EQ(sim.tMob.Ticks() + sim.tMobCastPause.Ticks() + sim.tChar.Ticks() + sim.tReuse.Ticks(),
              0u);
}

// Entering the starting state in the middle of a session stops everything, takes the
// intervals from the current settings and zeroes the counters without listing them.
TEST_F(StartingState, EnteredMidSessionStopsEverything) {
    // Both values differ from the defaults, so the 7000 and 1200 expected below can only come from
    // the current settings.
    sim.session.SetPause(7);
    sim.session.SetReuseTime(1.2);
    sim.session.SetRepeating(true);
    ASSERT_TRUE(RunToNextLanding());
    // The first landing comes at 6025 and the 7000 ms pause ends at 13025, so this is one second
    // into the second cast. The cure pressed here is still running 100 ms later, which leaves both
    // casts under way when the session is started again.
    RunTo(kDefaultMobCastMs + 7000 + 1000);
    sim.session.StartCure();
    RunTo(kDefaultMobCastMs + 7000 + 1100);
    ASSERT_TRUE(sim.State().MobCasting);
    // The list and the landing's stamp are copied before the restart, because the checks below
    // need the values from before it.
    const auto listed = sim.view.Statistics;
    const auto landing = sim.State().MobCastEndTick;

    sim.session.Start();

    EXPECT_EQ(sim.pbMobCast.Position(), 0);
    EXPECT_EQ(sim.pbMobCast.Text(), "");
    EXPECT_EQ(sim.pbCharCast.Position(), 0);
    EXPECT_EQ(sim.pbCharCast.Text(), "");
    EXPECT_FALSE(sim.tMob.Enabled());
    EXPECT_FALSE(sim.tMobCastPause.Enabled());
    EXPECT_EQ(sim.tMobCastPause.Interval(), 7000u);
    EXPECT_FALSE(sim.tChar.Enabled());
    EXPECT_FALSE(sim.tReuse.Enabled());
    EXPECT_EQ(sim.tReuse.Interval(), 1200u);
    EXPECT_FALSE(sim.State().MobCasting);
    EXPECT_EQ(sim.State().MobCastCount, 0);
    EXPECT_EQ(sim.State().DotsNotRemovedCount, 0);
    // Only the counters go back to zero. The stamp still holds the first landing, so it must not
    // be read as a sign that a cast was counted since the restart.
    EXPECT_EQ(sim.State().MobCastEndTick, landing) << "the tick stamps are kept";
    EXPECT_EQ(sim.view.Statistics, listed) << "zeroed but not listed";
}

} // namespace
} // namespace trainer::test
