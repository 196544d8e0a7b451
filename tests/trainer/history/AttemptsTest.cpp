// SPDX-License-Identifier: MIT
#include "Removals.h"
#include "trainer/history/HistoryCsv.h"
#include "trainer/history/HistoryFigures.h"
#include "trainer/history/RemovalHistory.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace trainer::history {
namespace {

using test::kStart;
using test::Remove;

// Checks how a cure pressed too early gets its offset from the landing that follows, and how the
// figures, the CSV and the columns show it. CureTooEarly leaves the cure waiting; the next
// DotLanded settles it with cure time minus landing time, which is negative, while a removal's
// delay counts as an offset of zero or more. Both kinds feed Attempts(). AttemptValues keeps just
// the values, in the order mean, median, spread and early share.
std::vector<std::string> AttemptValues(const RemovalHistory& history) {
    std::vector<std::string> values;
    for (const FigureLine& line : AttemptFigureLines(history)) {
        values.push_back(line.value);
    }
    return values;
}

// The file's lines after its header.
std::string CsvLines(const RemovalHistory& history) {
    // The first line break ends the header, so cutting two characters after it drops the byte
    // order mark as well. This relies on the header being written even for no events.
    const std::string csv = HistoryCsv(history.Events());
    return csv.substr(csv.find("\r\n") + 2);
}

// While the cure waits it is an event but not yet an attempt, so the figures show dashes and its
// CSV line ends empty.
TEST(Attempts, AnEarlyCureCountsAsEarlyUntilItsLandingGivesItAnOffset) {
    RemovalHistory history(kStart);
    history.CureTooEarly(kStart + 400);
    EXPECT_EQ(history.EarlyAwaitingLanding(), 1U);
    EXPECT_EQ(history.Attempts().Count(), 0U);
    EXPECT_EQ(AttemptValues(history), (std::vector<std::string>{"—", "—", "—", "—"}));
    EXPECT_EQ(CsvLines(history), "1;0,400;рано;\r\n");

    history.DotLanded(kStart + 435);
    EXPECT_EQ(history.EarlyAwaitingLanding(), 0U);
    EXPECT_EQ(history.TooEarlyCount(), 1U);
    EXPECT_EQ(history.Attempts().Offsets(), (std::vector<std::int64_t>{-35}));
    // Keyed by how early the cure was, without the sign: an offset of 400 - 435 = -35 is counted
    // under 35.
    EXPECT_EQ(history.EarlyCounts(), (std::map<std::uint32_t, std::uint32_t>{{35, 1}}));
    // The offset is filled into the cure's existing line, and the landing adds a line of its own
    // as not removed.
    EXPECT_EQ(CsvLines(history), "1;0,400;рано;-35\r\n2;0,435;не снят;\r\n");
}

// The reset must also drop the waiting cure, or the landing at 435 would give an offset to an
// event no longer in the list. The one event left is that landing.
TEST(Attempts, AResetBetweenAnEarlyCureAndItsLandingLeavesNoOffset) {
    RemovalHistory history(kStart);
    history.CureTooEarly(kStart + 400);
    history.StatisticsReset();
    history.DotLanded(kStart + 435);
    EXPECT_EQ(history.Events().size(), 1U);
    EXPECT_EQ(history.Attempts().Count(), 0U);
    EXPECT_TRUE(history.EarlyCounts().empty());
    // And a reset after it empties the attempts too.
    history.CureTooEarly(kStart + 500);
    Remove(history, 80);
    history.StatisticsReset();
    EXPECT_EQ(history.Attempts().Count(), 0U);
    EXPECT_EQ(history.EarlyAwaitingLanding(), 0U);
}

TEST(Attempts, FiguresFollowTheRemovalsAndTheLandedEarlyCures) {
    struct Case {
        const char* name;
        std::vector<std::int64_t> offsets; // below zero: an early cure landed so much later
        // mean, median, spread, early share in per cent
        std::vector<std::string> expected;
    };
    // The share is early cures among all attempts, so one in three gives 33. The landings of early
    // cures stay not removed and add nothing to these figures.
    const Case cases[] = {
        {"one removal", {140}, {"140", "140", "0", "0"}},
        {"one early cure", {-35}, {"−35", "−35", "0", "100"}},
        // Mean 5 / 3 = 1.7, spread sqrt((98.7² + 38.3² + 60.3²) / 3) = 70.3.
        {"two removals and an early cure", {-97, 40, 62}, {"2", "40", "70", "33"}},
        // The mean -12.5 and median -12.5 round up to -12; spread 12.5.
        {"halves round up, below zero too", {-25, 0}, {"−12", "−12", "13", "50"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RemovalHistory history(kStart);
        for (const std::int64_t offset : c.offsets) {
            // Zero counts as a removal in the tick of the landing, not as an early cure.
            if (offset < 0) {
                // An offset of -35 puts the cure at kStart + 965, with its landing at kStart +
                // 1000.
                history.CureTooEarly(kStart + 1000 + static_cast<TickCount>(offset));
                history.DotLanded(kStart + 1000);
            } else {
                Remove(history, static_cast<std::uint32_t>(offset));
            }
        }
        EXPECT_EQ(AttemptValues(history), c.expected);
    }
}

TEST(Attempts, AnEarlyCureLandsInEveryLevelOfColumns) {
    RemovalHistory history(kStart);
    Remove(history, 100);
    history.CureTooEarly(kStart + 700);
    history.CureTooEarly(kStart + 900);
    // Three events: levels of 1, 2 and 4 events a column.
    ASSERT_EQ(history.Columns().LevelCount(), 3U);
    // Both cures still wait here, so they are counted as awaiting and have no offsets in the
    // column.
    EXPECT_EQ(history.Columns().Level(2)[0].tooEarly, 2U);
    // One landing settles every waiting cure, 300 and 100 ms early, and has to correct the columns
    // already built at each level.
    history.DotLanded(kStart + 1000);

    const EventColumns& columns = history.Columns();
    // removals, lowest, highest, awaiting, not removed, landed early, least, most early
    EXPECT_EQ(columns.Level(0), (std::vector<Column>{{1, 100, 100, 0, 0, 0, 0, 0},
                                                     {0, 0, 0, 0, 0, 1, 300, 300},
                                                     {0, 0, 0, 0, 0, 1, 100, 100},
                                                     {0, 0, 0, 0, 1, 0, 0, 0}}));
    // A column without landed cures holds 0 as its least, which must not win when columns merge:
    // the removal and the cure 300 ms early give a least of 300.
    EXPECT_EQ(columns.Level(1), (std::vector<Column>{{1, 100, 100, 0, 0, 1, 300, 300},
                                                     {0, 0, 0, 0, 1, 1, 100, 100}}));
    EXPECT_EQ(columns.Level(2), (std::vector<Column>{{1, 100, 100, 0, 1, 2, 100, 300}}));
}

} // namespace
} // namespace trainer::history
