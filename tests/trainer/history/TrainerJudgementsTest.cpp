// SPDX-License-Identifier: MIT
#include "TrainerScenario.h"
#include "trainer/history/HistoryCsv.h"
#include "trainer/history/RemovalHistory.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace trainer::test {
namespace {

// The session's history on simulated time, counted from the moment the session began,
// which is when the test began.
class TrainerJudgements : public TrainerScenario {
protected:
    history::RemovalHistory& history = sim.session.History();
};

// Landings of the default cycle, counted from ticking the box at t0: 6.025 s, 15.050 s,
// 24.075 s.
constexpr std::uint64_t Landing(int cycle) {
    return kDefaultMobCastMs +
           static_cast<std::uint64_t>(cycle - 1) * (kDefaultMobCastMs + kDefaultPauseMs);
}

TEST_F(TrainerJudgements, AreTheHistorysEventsWithTheirInstants) {
    sim.session.SetRepeating(true);
    CureEndingAt(Landing(1) + 140);
    CureEndingAt(Landing(2) - 3000);
    CureEndingAt(Landing(2) + 60);
    RunTo(Landing(3) + 100);
    sim.session.SetRepeating(false);

    EXPECT_EQ(history::HistoryCsv(history.Events()), "\xEF\xBB\xBF"
                                                     "№;Время, с;Событие;Задержка, мс\r\n"
                                                     "1;6,165;снят;140\r\n"
                                                     "2;12,050;рано;-3000\r\n"
                                                     "3;15,110;снят;60\r\n"
                                                     "4;24,075;не снят;\r\n");
    // The same counts as the statistics list's, and the same total.
    EXPECT_EQ(sim.State().DotsRemovedCount, 2);
    EXPECT_EQ(history.Delays().Count(), 2U);
    EXPECT_EQ(sim.State().EarlyCureCount, 1);
    EXPECT_EQ(history.TooEarlyCount(), 1U);
    EXPECT_EQ(sim.State().DotsNotRemovedCount, 1);
    EXPECT_EQ(history.NotRemovedCount(), 1U);
    EXPECT_EQ(sim.State().TotalRemovalTime, 200U);
    EXPECT_EQ(history.Delays().Total(), 200U);
}

// An early cure gets its offset when the landing it came early for comes: the landing's
// grid instant less the cure's end. (The reset button is off while the box is ticked, so
// no reset comes between an early cure and its landing here; the history's own test
// covers one.)
TEST(TrainerJudgementOffsets, GiveAnEarlyCureItsOffsetWhenItsLandingComes) {
    enum class Do { Cure, Untick };
    struct Step {
        Do what;
        std::uint64_t atMs; // the cure's end, or when the box is unticked
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::string events; // the file's lines after its header
        std::vector<std::int64_t> offsets;
    };
    const Case cases[] = {
        {"two early cures in one cast",
         {{Do::Cure, 1000}, {Do::Cure, 4000}},
         "1;1,000;рано;-5025\r\n2;4,000;рано;-2025\r\n3;6,025;не снят;\r\n",
         {-5025, -2025}},
        {"an early cure and a removal in one cast",
         {{Do::Cure, 3000}, {Do::Cure, Landing(1) + 140}},
         "1;3,000;рано;-3025\r\n2;6,165;снят;140\r\n",
         {-3025, 140}},
        {"an early cure landed by unticking the box",
         {{Do::Cure, 2000}, {Do::Untick, 3000}},
         "1;2,000;рано;-1000\r\n2;3,000;не снят;\r\n",
         {-1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::SimulatedTrainer sim(sim::SimulatedTrainer::kDefaultStartMs);
        const std::uint64_t t0 = sim::SimulatedTrainer::kDefaultStartMs;
        const auto runTo = [&](std::uint64_t ms) { sim.scheduler.RunUntil(t0 + ms); };
        sim.session.SetRepeating(true);
        bool unticked = false;
        for (const Step& step : c.steps) {
            if (step.what == Do::Cure) {
                runTo(step.atMs - kDefaultCureMs);
                sim.session.StartCure();
                continue;
            }
            runTo(step.atMs);
            sim.session.SetRepeating(false);
            unticked = true;
        }
        if (!unticked) {
            runTo(Landing(1) + 500);
            sim.session.SetRepeating(false);
        }
        const history::RemovalHistory& history = sim.session.History();
        std::string expected = "\xEF\xBB\xBF№;Время, с;Событие;Задержка, мс\r\n";
        expected += c.events;
        EXPECT_EQ(history::HistoryCsv(history.Events()), expected);
        EXPECT_EQ(history.Attempts().Offsets(), c.offsets);
        EXPECT_EQ(history.EarlyAwaitingLanding(), 0U);
    }
}

TEST_F(TrainerJudgements, ACureEndingInTheLandingsTickRemovesItAtNoDelay) {
    sim.session.SetRepeating(true);
    // The cure ends on the landing's tick, which the mob's timer runs first.
    CureEndingAt(Landing(1));
    RunTo(Landing(1) + 100);
    ASSERT_EQ(history.Events().size(), 1U);
    EXPECT_EQ(history.Events()[0].kind, history::EventKind::Removed);
    EXPECT_EQ(history.Events()[0].delayMs, 0U);
    EXPECT_EQ(history.NotRemovedCount(), 0U);
}

TEST_F(TrainerJudgements, TheResetButtonEmptiesTheHistory) {
    sim.session.SetRepeating(true);
    CureEndingAt(Landing(1) + 140);
    RunTo(Landing(1) + 500);
    sim.session.SetRepeating(false);
    ASSERT_EQ(history.Events().size(), 1U);
    sim.session.ClearStatistics();
    EXPECT_TRUE(history.Events().empty());
    EXPECT_EQ(history.Delays().Count(), 0U);
    // The landing before the reset stays settled: a cure now removes nothing.
    sim.session.StartCure();
    RunTo(Landing(1) + 3000);
    EXPECT_TRUE(history.Events().empty());
    EXPECT_EQ(sim.State().DotsRemovedCount, 0);
}

} // namespace
} // namespace trainer::test
