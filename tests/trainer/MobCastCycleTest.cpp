// SPDX-License-Identifier: MIT
#include "ExpectedLines.h"
#include "TrainerScenario.h"
#include "trainer/CastClock.h"

#include <gtest/gtest.h>

namespace trainer::test {
namespace {

using MobCastCycle = TrainerScenario;

TEST_F(MobCastCycle, TickingTheBoxStartsACastAtOnce) {
    sim.session.SetRepeating(true);

    EXPECT_TRUE(sim.State().MobCasting);
    // Zero means that nothing has landed yet.
    EXPECT_EQ(sim.State().MobCastEndTick, 0u);
    EXPECT_EQ(sim.pbMobCast.Max(), 120);
    EXPECT_EQ(sim.pbMobCast.Position(), 0);
    EXPECT_EQ(sim.pbMobCast.Text(), "Очень злая хрень");
    EXPECT_TRUE(sim.tMob.Enabled());
    EXPECT_FALSE(sim.tMobCastPause.Enabled());
    // The statistics cannot be reset while the cycle is on; unticking the box gives the button
    // back.
    EXPECT_FALSE(sim.view.ResetEnabled);
    EXPECT_FALSE(sim.view.ResultVisible);
    EXPECT_EQ(sim.view.ResultCaption, "");
}

TEST_F(MobCastCycle, SixSecondCastLandsOnThe241stTick) {
    sim.session.SetRepeating(true);
    // The 240th tick, at 6000, filled the bar; the completing one is due at 6025, so one
    // millisecond earlier the cast still runs.
    RunTo(kDefaultMobCastMs - 1);
    EXPECT_TRUE(sim.State().MobCasting);
    EXPECT_EQ(sim.pbMobCast.Position(), 120) << "full, but completion waits for a tick";

    ASSERT_TRUE(RunToNextLanding());
    EXPECT_EQ(Elapsed(), kDefaultMobCastMs);
    EXPECT_EQ(sim.tMob.Ticks(), 241u);
    EXPECT_EQ(sim.State().MobCastEndTick, t0 + kDefaultMobCastMs);
    EXPECT_FALSE(sim.State().MobCasting);
    EXPECT_FALSE(sim.tMob.Enabled());
    EXPECT_TRUE(sim.tMobCastPause.Enabled());
    EXPECT_EQ(sim.pbMobCast.Position(), 0);
    EXPECT_EQ(sim.pbMobCast.Text(), "");
    // A dot counts as not removed from the moment it lands. A cure that removes it later moves it
    // to the removed count, so the two never hold the same dot.
    EXPECT_EQ(sim.view.Statistics, ExpectedLines({.mobCasts = 1, .notRemoved = 1}));
    EXPECT_TRUE(sim.view.ResultVisible);
    EXPECT_EQ(sim.view.ResultCaption, "");
}

TEST_F(MobCastCycle, DefaultsRepeatEvery6025PlusAPauseOf3000) {
    sim.session.SetRepeating(true);
    for (std::uint64_t cycle = 1; cycle <= 4; ++cycle) {
        SCOPED_TRACE(cycle);
        // A cycle is 6025 + 3000 = 9025 ms, so the second cast starts at 9025 and lands at 15050.
        // Counting every cycle from the same start makes any drift between casts show.
        const std::uint64_t castStart = (cycle - 1) * (kDefaultMobCastMs + kDefaultPauseMs);

        ASSERT_TRUE(RunToNextLanding());
        EXPECT_EQ(Elapsed(), castStart + kDefaultMobCastMs);
        EXPECT_EQ(sim.State().MobCastCount, static_cast<int>(cycle));
        EXPECT_EQ(sim.State().DotsNotRemovedCount, static_cast<int>(cycle));

        ASSERT_TRUE(sim.AdvanceUntil([&] { return sim.State().MobCasting; }, 60'000));
        EXPECT_EQ(Elapsed(), castStart + kDefaultMobCastMs + kDefaultPauseMs);
        EXPECT_FALSE(sim.tMobCastPause.Enabled()) << "one pause is one tick of its timer";
        EXPECT_FALSE(sim.view.ResultVisible);
    }
}

TEST_F(MobCastCycle, UntickingDuringACastLandsTheDotAtOnce) {
    sim.session.SetRepeating(true);
    RunTo(2000);
    sim.session.SetRepeating(false);

    // The landing takes the time of the untick, not the 6025 the cast would have reached, and it
    // counts as a full mob cast.
    EXPECT_EQ(sim.State().MobCastEndTick, t0 + 2000);
    EXPECT_FALSE(sim.State().MobCasting);
    EXPECT_EQ(sim.pbMobCast.Position(), 0);
    EXPECT_EQ(sim.pbMobCast.Text(), "");
    EXPECT_FALSE(sim.tMob.Enabled());
    EXPECT_FALSE(sim.tMobCastPause.Enabled());
    EXPECT_TRUE(sim.view.ResetEnabled);
    EXPECT_EQ(sim.view.Statistics, ExpectedLines({.mobCasts = 1, .notRemoved = 1}));

    RunTo(60'000);
    EXPECT_EQ(sim.State().MobCastCount, 1) << "the cycle stays stopped";
}

TEST_F(MobCastCycle, UntickingDuringThePauseStopsWithoutALanding) {
    sim.session.SetRepeating(true);
    ASSERT_TRUE(RunToNextLanding());
    // Both values are taken before the untick, to show that stopping in the pause neither moves
    // the landing time nor refreshes the statistics.
    const auto landing = sim.State().MobCastEndTick;
    const int refreshes = sim.view.StatisticsShown;
    // A second into the pause of three, so the pause timer is the one running.
    RunTo(kDefaultMobCastMs + 1000);

    sim.session.SetRepeating(false);

    EXPECT_FALSE(sim.tMobCastPause.Enabled());
    EXPECT_FALSE(sim.tMob.Enabled());
    EXPECT_FALSE(sim.State().MobCasting);
    EXPECT_EQ(sim.State().MobCastEndTick, landing) << "no new landing time";
    EXPECT_EQ(sim.State().MobCastCount, 1);
    EXPECT_EQ(sim.State().DotsNotRemovedCount, 1);
    EXPECT_EQ(sim.view.StatisticsShown, refreshes) << "nothing was judged";
    EXPECT_TRUE(sim.view.ResetEnabled);

    RunTo(60'000);
    EXPECT_EQ(sim.State().MobCastCount, 1) << "the cycle stays stopped";
}

TEST_F(MobCastCycle, ACureAfterUntickingDuringThePauseIsJudgedAgainstTheLastRealLanding) {
    sim.session.SetRepeating(true);
    ASSERT_TRUE(RunToNextLanding());
    RunTo(kDefaultMobCastMs + 1000);
    sim.session.SetRepeating(false);
    // The landing was at 6025 and the cure ends at 7625, so the delay is 1600. It is measured from
    // the landing, and the untick at 7025 must leave that time as it was.
    CureEndingAt(kDefaultMobCastMs + 1600);
    RunTo(kDefaultMobCastMs + 1600);

    EXPECT_EQ(sim.view.ResultCaption, RemovedAfter(1600));
    // The not removed count is back at 0, since the one dot that landed has now been removed; with
    // one removal the average equals the total.
    EXPECT_EQ(sim.view.Statistics,
              ExpectedLines(
                  {.mobCasts = 1, .charCasts = 1, .removed = 1, .total = 1600, .average = 1600}));
}

TEST_F(MobCastCycle, ChangingThePauseDuringAPauseRestartsItFromTheChange) {
    struct Case {
        const char* name;
        std::uint64_t changeAfterLanding;
        int pause;
        std::uint64_t nextCastAfterLanding;
    };
    const Case cases[] = {
        {"longer", 1000, 5, 6000},
        {"shorter, but still ahead", 1500, 1, 2500},
        {"the longest, at the last moment", 2999, 120, 122999},
    };
    // The new pause counts in full from the change: 1500 + 1000 = 2500 for the shorter one. The
    // last case changes it one millisecond before the default 3000 would have ended, and waits
    // 2999 + 120000.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::SimulatedTrainer run;
        run.session.SetRepeating(true);
        ASSERT_TRUE(run.AdvanceUntil([&] { return run.State().MobCastCount == 1; }, 60'000));
        const std::uint64_t landing = run.Now();

        run.scheduler.RunUntil(landing + c.changeAfterLanding);
        run.session.SetPause(c.pause);

        // The limit has to exceed the longest case, 122999 ms.
        ASSERT_TRUE(run.AdvanceUntil([&] { return run.State().MobCasting; }, 200'000));
        EXPECT_EQ(run.Now() - landing, c.nextCastAfterLanding);
    }
}

TEST_F(MobCastCycle, APauseChangedDuringACastIsTheNextPause) {
    sim.session.SetRepeating(true);
    RunTo(1000);
    // During the cast the pause timer is off, so the new value only waits in its interval; the
    // cast still lands at 6025 and the next one starts at 13025.
    sim.session.SetPause(7);
    ASSERT_TRUE(RunToNextLanding());
    EXPECT_EQ(sim.tMobCastPause.Interval(), 7000u);
    ASSERT_TRUE(sim.AdvanceUntil([&] { return sim.State().MobCasting; }, 60'000));
    EXPECT_EQ(Elapsed(), kDefaultMobCastMs + 7000);
}

TEST_F(MobCastCycle, ChangingTheCastTimeDuringACast) {
    struct Case {
        const char* name;
        double seconds;
        std::uint64_t landing; // ms after the cast started
    };
    // The change comes after 100 ticks, with the bar at 50 of 120.
    const Case cases[] = {
        {"lowered below the bar: lands on the next tick", 2.0, 2525},
        {"lowered to the bar: lands on the next tick", 2.5, 2525},
        {"lowered, still ahead of the bar", 3.0, 3025},
        {"raised: the cast lengthens", 10.0, 10025},
    };
    // A Max at or below the bar's 50 leaves only the completing tick, at 2525. For 3 s, Max is 60:
    // 10 units take 20 ticks and one more completes, 21 * 25 = 525 ms after the change. For 10 s,
    // Max is 200, and the remaining 301 ticks take 7525 ms.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::SimulatedTrainer run;
        const std::uint64_t start = run.Now();
        run.session.SetRepeating(true);
        run.scheduler.RunUntil(start + 2500);
        ASSERT_EQ(run.pbMobCast.Position(), 50);

        run.session.SetMobCastTime(c.seconds);
        // An exact comparison works here because these seconds, and their products of 40, 50, 60
        // and 200, are exact as doubles.
        EXPECT_EQ(run.pbMobCast.Max(), c.seconds * kBarUnitsPerSecond);

        ASSERT_TRUE(run.AdvanceUntil([&] { return run.State().MobCastCount == 1; }, 60'000));
        EXPECT_EQ(run.Now() - start, c.landing);
    }
}

TEST_F(MobCastCycle, TheNextCastTakesTheNewCastTime) {
    sim.session.SetRepeating(true);
    ASSERT_TRUE(RunToNextLanding());
    // Set right after the landing, with the pause running: it must neither shorten nor restart
    // that pause. The next cast has 20 units, so it takes 41 ticks, 1025 ms, and lands at 6025 +
    // 3000 + 1025 = 10050.
    sim.session.SetMobCastTime(1.0);
    ASSERT_TRUE(RunToNextLanding());
    EXPECT_EQ(Elapsed(), kDefaultMobCastMs + kDefaultPauseMs + 1025);
}

} // namespace
} // namespace trainer::test
