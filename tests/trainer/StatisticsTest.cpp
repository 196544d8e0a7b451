// SPDX-License-Identifier: MIT
#include "ExpectedLines.h"
#include "TrainerScenario.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace trainer {

// Runs the trainer's routines themselves, for the one case no order of ticks gives.
class TrainerRoutines {
public:
    static void FinishCharCast(Trainer& trainer) { trainer.FinishCharCast(); }
    static void FinishMobCast(Trainer& trainer) { trainer.FinishMobCast(); }
};

} // namespace trainer

namespace trainer::test {
namespace {

using Statistics = TrainerScenario;

// Landings of the default cycle, counted from ticking the box at t0.
constexpr std::uint64_t Landing(int cycle) {
    // Cycles count from 1: a cycle is 6025 + 3000 = 9025 ms, so the landings fall at 6025, 15050
    // and 24075. Zero is not a valid cycle, as the subtraction would go negative before the
    // unsigned cast.
    return kDefaultMobCastMs +
           static_cast<std::uint64_t>(cycle - 1) * (kDefaultMobCastMs + kDefaultPauseMs);
}

TEST_F(Statistics, NothingIsListedBeforeTheFirstRefresh) {
    EXPECT_TRUE(sim.view.Statistics.empty());
    EXPECT_EQ(sim.view.StatisticsShown, 0);
    EXPECT_TRUE(sim.session.Training().StatisticsLines().empty());
    EXPECT_FALSE(sim.view.ResultVisible);
}

TEST_F(Statistics, ACureEndingAfterTheLandingRemovesTheDot) {
    struct Case {
        const char* name;
        std::uint64_t delay;
    };
    // In the row with delay 0 the cure and the landing share a millisecond. No early cure is
    // expected there, so the landing has to be handled first. The delay of 2900 stays inside the
    // 3000 ms pause, before the next cast hides the result.
    const Case cases[] = {
        {"the road's example", 140},
        {"a late cure", 180},
        {"the same tick as the landing", 0},
        {"late in the pause", 2900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets its own trainer, so that counters and stamps start afresh.
        sim::SimulatedTrainer run;
        const std::uint64_t start = run.Now();
        run.session.SetRepeating(true);
        // The cure is pressed its full length before the wanted end: for a delay of 140 that is
        // 6025 + 140 - 525 = 5640, while the mob still casts. Only the end of the cure decides the
        // outcome, not the press.
        run.scheduler.RunUntil(start + Landing(1) + c.delay - kDefaultCureMs);
        run.session.StartCure();
        run.scheduler.RunUntil(start + Landing(1) + c.delay);

        const auto delay = static_cast<std::uint32_t>(c.delay);
        EXPECT_EQ(run.State().MobCastEndTick, start + Landing(1));
        EXPECT_EQ(run.view.ResultCaption, RemovedAfter(delay));
        EXPECT_TRUE(run.view.ResultVisible);
        EXPECT_EQ(
            run.view.Statistics,
            ExpectedLines(
                {.mobCasts = 1, .charCasts = 1, .removed = 1, .total = delay, .average = delay}));
        EXPECT_EQ(run.session.Training().StatisticsLines(), run.view.Statistics);
    }
}

TEST_F(Statistics, ACureEndingWhileTheMobCastsIsEarly) {
    sim.session.SetRepeating(true);
    // The cure ends at 6000, a single 25 ms tick before the landing at 6025.
    CureEndingAt(Landing(1) - 25);
    RunTo(Landing(1) - 25);

    EXPECT_EQ(sim.view.ResultCaption, "рано");
    EXPECT_TRUE(sim.view.ResultVisible);
    EXPECT_EQ(sim.view.Statistics, ExpectedLines({.charCasts = 1, .early = 1}));

    RunTo(Landing(1));
    EXPECT_EQ(sim.view.ResultCaption, "рано") << "the landing judges nothing new";
    // A landing counts as not removed as soon as it happens, and a later removal takes it out of
    // that count. The early cure ended before this landing, so the count stays at 1.
    EXPECT_EQ(sim.view.Statistics,
              ExpectedLines({.mobCasts = 1, .charCasts = 1, .notRemoved = 1, .early = 1}));
}

TEST_F(Statistics, TheNextCastHidesAndEmptiesTheLabel) {
    sim.session.SetRepeating(true);
    CureEndingAt(Landing(1) + 100);
    RunTo(Landing(1) + kDefaultPauseMs);
    EXPECT_FALSE(sim.view.ResultVisible);
    EXPECT_EQ(sim.view.ResultCaption, "");
    EXPECT_EQ(sim.session.Training().ResultCaption(), "");
    EXPECT_FALSE(sim.session.Training().ResultVisible());
}

TEST_F(Statistics, TheAverageIsTruncated) {
    sim.session.SetRepeating(true);
    const std::uint64_t delays[] = {100, 100, 101};
    for (int cycle = 1; cycle <= 3; ++cycle) {
        // This runs time up to the press, so the ends must be given in rising order. The last cure
        // is still running when the loop is done, which is why the test runs on to its end.
        CureEndingAt(Landing(cycle) + delays[cycle - 1]);
    }
    RunTo(Landing(3) + 101);

    // The removals add up to 301 ms, and 301 / 3 is listed as 100.
    EXPECT_EQ(
        sim.view.Statistics,
        ExpectedLines({.mobCasts = 3, .charCasts = 3, .removed = 3, .total = 301, .average = 100}));
}

// Both routines run in the same millisecond: the cure's end is judged first, while the
// mob still casts, and the landing then finds the cure ended at its own tick count.
TEST_F(Statistics, AnEarlyCureAndTheLandingInTheSameTickCount) {
    sim.session.SetRepeating(true);
    RunTo(3000);
    sim.session.StartCure();
    // Calling the routine directly ends the cure at 3000 without moving time. The ordinary timers
    // would need 525 ms for it, and the landing could not share its tick count.
    TrainerRoutines::FinishCharCast(sim.session.Training());
    EXPECT_EQ(sim.view.ResultCaption, "рано");
    TrainerRoutines::FinishMobCast(sim.session.Training());

    // The cure's end equals the landing's stamp, and equality is enough for a removal of 0 ms. The
    // same cure therefore counts both as early and as a removal.
    EXPECT_EQ(sim.view.ResultCaption, RemovedAfter(0));
    EXPECT_EQ(
        sim.view.Statistics,
        ExpectedLines({.mobCasts = 1, .charCasts = 1, .removed = 1, .early = 1, .average = 0}));
}

TEST_F(Statistics, OneLandingIsRemovedAtMostOnce) {
    sim.session.SetRepeating(true);
    ASSERT_TRUE(RunToNextLanding());
    // Switching repeating off in the pause keeps the next cast from starting, so all three cures
    // meet the same landing and no new cast hides the caption.
    sim.session.SetRepeating(false);
    // The cures end 625, 3525 and 6525 ms after the landing, and only the first may count.
    const std::uint64_t presses[] = {100, 3000, 6000};
    for (const std::uint64_t press : presses) {
        RunTo(Landing(1) + press);
        sim.session.StartCure();
    }
    RunTo(Landing(1) + 6000 + kDefaultCureMs);

    EXPECT_EQ(sim.State().CharCastCount, 3);
    EXPECT_EQ(sim.view.ResultCaption, RemovedAfter(625))
        << "later cures judge nothing, so the caption stays";
    EXPECT_EQ(
        sim.view.Statistics,
        ExpectedLines({.mobCasts = 1, .charCasts = 3, .removed = 1, .total = 625, .average = 625}));

    // The next landing can be removed again.
    sim.session.SetRepeating(true);
    // Landing() no longer applies, because casting stopped and starts again here, at 12550. The
    // new landing comes at 18575 and the cure ends at 18615, which brings the total to 625 + 40 =
    // 665.
    const std::uint64_t secondStart = Elapsed();
    CureEndingAt(secondStart + kDefaultMobCastMs + 40);
    RunTo(secondStart + kDefaultMobCastMs + 40);
    EXPECT_EQ(sim.view.ResultCaption, RemovedAfter(40));
    EXPECT_EQ(sim.State().DotsRemovedCount, 2);
    EXPECT_EQ(sim.State().DotsNotRemovedCount, 0);
    EXPECT_EQ(sim.State().TotalRemovalTime, 665u);
}

TEST_F(Statistics, ResetZeroesTheCountersAndCountsNothingAnew) {
    sim.session.SetRepeating(true);
    CureEndingAt(Landing(1) + 180);
    RunTo(Landing(1) + 180);
    sim.session.SetRepeating(false);
    ASSERT_EQ(sim.State().DotsRemovedCount, 1);
    const auto mobEnd = sim.State().MobCastEndTick;
    const auto charEnd = sim.State().CharCastEndTick;

    sim.session.ClearStatistics();

    // The kept stamps still show a cure ending 180 ms after a landing, so refreshing the list must
    // not judge that pair again.
    EXPECT_EQ(sim.view.Statistics, ExpectedLines({})) << "the last cure is not counted again";
    EXPECT_EQ(sim.State().MobCastEndTick, mobEnd);
    EXPECT_EQ(sim.State().CharCastEndTick, charEnd);
    EXPECT_TRUE(sim.view.ResultVisible);
}

TEST_F(Statistics, ACureAfterAResetCannotRemoveADotFromBeforeIt) {
    struct Case {
        const char* name;
        bool cureStartedBeforeReset;
    };
    const Case cases[] = {
        {"cure pressed after the reset", false},
        {"cure running across the reset", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::SimulatedTrainer run;
        run.session.SetRepeating(true);
        run.session.SetRepeating(false); // lands a DoT at once
        if (c.cureStartedBeforeReset) {
            run.session.StartCure();
        }
        // The reset falls at 100 ms. A cure pressed before it ends at 525 and one pressed after it
        // at 625, so both end later than the landing. A removal would take the landing out of a
        // not-removed count that is already zero.
        run.scheduler.AdvanceBy(100);
        run.session.ClearStatistics();
        if (!c.cureStartedBeforeReset) {
            run.session.StartCure();
        }
        run.scheduler.AdvanceBy(1000);

        EXPECT_EQ(run.view.Statistics, ExpectedLines({.charCasts = 1}))
            << "no removal, and no DoT count below zero";
    }
}

TEST_F(Statistics, TheRemovalTestComparesRawTickCountsAcrossTheWrap) {
    constexpr std::uint64_t kWrap = std::uint64_t{1} << 32;
    struct Case {
        const char* name;
        std::uint64_t landing;
        std::uint64_t cureEnd;
        bool removed;
    };
    // In the third row the cure ends 100 ms after the landing, but the stamps are 4294967221 and
    // 25, so the raw comparison puts it earlier. In the last row the landing is stamped exactly 0,
    // the value that stands for no landing.
    const Case cases[] = {
        {"both before the wrap", kWrap - 500, kWrap - 300, true},
        {"both after the wrap", kWrap + 100, kWrap + 300, true},
        {"the cure ends after the wrap: not removed", kWrap - 75, kWrap + 25, false},
        {"a landing stamped 0 reads as no landing", kWrap, kWrap + 200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::SimulatedTrainer run(c.landing - 2000);
        run.session.SetMobCastTime(1.0); // lands 1025 ms after the tick
        // Casting starts 1025 ms ahead, one second and one 25 ms tick, so that the landing gets
        // exactly the row's stamp. The cure is pressed later, while that cast is still running.
        run.scheduler.RunUntil(c.landing - 1025);
        run.session.SetRepeating(true);
        run.scheduler.RunUntil(c.cureEnd - kDefaultCureMs);
        run.session.StartCure();
        run.scheduler.RunUntil(c.cureEnd);
        ASSERT_EQ(run.State().MobCastCount, 1);
        ASSERT_EQ(run.State().CharCastCount, 1);

        EXPECT_EQ(run.State().DotsRemovedCount, c.removed ? 1 : 0);
        EXPECT_EQ(run.State().DotsNotRemovedCount, c.removed ? 0 : 1);
        EXPECT_EQ(run.view.ResultCaption, c.removed ? RemovedAfter(200) : "");
    }
}

TEST_F(Statistics, ACureFromBeforeTheWrapRemovesNoLaterLanding) {
    constexpr std::uint64_t kWrap = std::uint64_t{1} << 32;
    sim::SimulatedTrainer run(kWrap - 2000);
    run.session.StartCure();
    // The cure ends at 2^32 - 1475, before any cast has begun. The cast started at 2^32 - 1000
    // lands at 2^32 + 25 and is stamped 25, far below the cure's stamp.
    run.scheduler.RunUntil(kWrap - 1000);
    ASSERT_EQ(run.State().CharCastCount, 1);

    // Stamped just below 2^32, the cure's end compares as later than any landing
    // stamped after the wrap; it must still not count as that landing's removal.
    run.session.SetMobCastTime(1.0);
    run.session.SetRepeating(true);
    run.scheduler.RunUntil(kWrap + 500);
    ASSERT_EQ(run.State().MobCastCount, 1);

    EXPECT_EQ(run.State().DotsRemovedCount, 0);
    EXPECT_EQ(run.State().DotsNotRemovedCount, 1);
    EXPECT_EQ(run.State().TotalRemovalTime, 0u);
}

} // namespace
} // namespace trainer::test
