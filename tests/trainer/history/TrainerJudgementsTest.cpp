// SPDX-License-Identifier: MIT
#include "TrainerScenario.h"
#include "trainer/history/HistoryCsv.h"
#include "trainer/history/RemovalHistory.h"

#include <gtest/gtest.h>
#include <string>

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
                                                     "2;12,050;рано;\r\n"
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
