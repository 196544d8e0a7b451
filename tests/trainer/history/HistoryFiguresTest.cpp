// SPDX-License-Identifier: MIT
#include "trainer/history/HistoryFigures.h"

#include "Removals.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace trainer::history {
namespace {

using test::kStart;
using test::Remove;

// Checks the figures shown for a history, from the calls that record landings, cures and resets to
// the rounded text. DotLanded records a landing as not removed, DotRemoved turns the last one into
// a removal, and CureTooEarly adds an event of its own. Values keeps just the texts in display
// order, so the tests find a figure by its position: 0 is removals, 1 early cures, 2 landings not
// removed.
std::vector<std::string> Values(const RemovalHistory& history) {
    std::vector<std::string> values;
    for (const FigureLine& line : FigureLines(history)) {
        values.push_back(line.value);
    }
    return values;
}

// An empty history still gives all eight lines, so a position means the same figure at any time.
TEST(HistoryFigures, NamesTheFiguresInRussianInTheirOrder) {
    const RemovalHistory history(kStart);
    std::vector<std::string> names;
    for (const FigureLine& line : FigureLines(history)) {
        names.push_back(line.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{
                         "Снято", "Рано", "Не снято", "Лучшее, мс", "Медиана, мс", "Среднее, мс",
                         "Разброс (ст. откл.), мс", "Среднее последних 10, мс"}));
}

TEST(HistoryFigures, FollowFromTheRemovalsDelays) {
    struct Case {
        const char* name;
        std::vector<std::uint32_t> delays;
        int tooEarly;
        // removals, too early, not removed, best, median, mean, spread, mean of last ten
        std::vector<std::string> expected;
    };
    // Counts start at 0, but figures of delays show a dash until there is a removal. Halves round
    // up: 630 / 4 = 157.5 becomes 158. The spread divides by the full count, so 100 and 101 give
    // 0.5, shown as 1. In the last case the mean of all twelve is 2100 / 12 = 175, while the last
    // ten give 10.
    const Case cases[] = {
        {"nothing yet", {}, 0, {"0", "0", "0", "—", "—", "—", "—", "—"}},
        {"one removal has no spread", {140}, 0, {"1", "0", "0", "140", "140", "140", "0", "140"}},
        {"an even count's median lies between the middle two, halves up",
         {101, 100},
         0,
         {"2", "0", "0", "100", "101", "101", "1", "101"}},
        {"a mean below the half rounds down",
         {100, 100, 101},
         0,
         {"3", "0", "0", "100", "100", "100", "0", "100"}},
        {"a mean of a half rounds up, like the median",
         {300, 90, 120, 120},
         0,
         {"4", "0", "0", "90", "120", "158", "83", "158"}},
        {"means above the half round up, not cut",
         {370, 370, 370, 370, 370, 370, 370, 370, 370, 366},
         0,
         {"10", "0", "0", "366", "370", "370", "1", "370"}},
        {"early cures only", {}, 3, {"0", "3", "0", "—", "—", "—", "—", "—"}},
        {"the last ten leave out the first two",
         {1000, 1000, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10},
         1,
         {"12", "1", "0", "10", "10", "175", "369", "10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RemovalHistory history(kStart);
        // Early cures count only in their own figure and leave the delay figures alone, as the
        // case without removals shows.
        for (int i = 0; i < c.tooEarly; ++i) {
            history.CureTooEarly(kStart + 10);
        }
        for (const std::uint32_t delay : c.delays) {
            Remove(history, delay);
        }
        EXPECT_EQ(Values(history), c.expected);
    }
}

// A landing counts against the player at once, and a cure takes it back: the count goes 1, 2 and
// then 1.
TEST(HistoryFigures, CountALandingAsNotRemovedUntilACureRemovesIt) {
    RemovalHistory history(kStart);
    history.DotLanded(kStart + 100);
    EXPECT_EQ(Values(history)[2], "1");
    history.DotLanded(kStart + 9000);
    EXPECT_EQ(Values(history)[2], "2");
    history.DotRemoved(kStart + 9200, 200);
    EXPECT_EQ(Values(history),
              (std::vector<std::string>{"1", "0", "1", "200", "200", "200", "0", "200"}));
    // Still two events, because the removal replaced the second landing's entry in place.
    ASSERT_EQ(history.Events().size(), 2U);
    EXPECT_EQ(history.Events()[0].kind, EventKind::NotRemoved);
    EXPECT_EQ(history.Events()[1].kind, EventKind::Removed);
}

// In a shared tick the order of the calls decides: the cure came before the landing, so it is
// early. The landing and its removal make one event, and a delay of 0 is shown as 0, not as a
// dash.
TEST(HistoryFigures, AnEarlyCureThenTheLandingInItsTickIsBoth) {
    RemovalHistory history(kStart);
    history.CureTooEarly(kStart + 700);
    history.DotLanded(kStart + 700);
    history.DotRemoved(kStart + 700, 0);
    ASSERT_EQ(history.Events().size(), 2U);
    EXPECT_EQ(history.Events()[0].kind, EventKind::TooEarly);
    EXPECT_EQ(history.Events()[1].kind, EventKind::Removed);
    EXPECT_EQ(Values(history), (std::vector<std::string>{"1", "1", "0", "0", "0", "0", "0", "0"}));
}

TEST(HistoryFigures, OfTenThousandRemovals) {
    RemovalHistory history(kStart);
    for (std::uint32_t delay = 1; delay <= 10'000; ++delay) {
        Remove(history, delay);
    }
    // 1 to 10 000: mean and median 5000.5, spread sqrt((10000² - 1) / 12) = 2886.75,
    // the last ten from 9991 to 10 000 with mean 9995.5.
    EXPECT_EQ(Values(history),
              (std::vector<std::string>{"10000", "0", "0", "1", "5001", "5001", "2887", "9996"}));
    // The sum is kept exactly: 10000 × 10001 / 2.
    EXPECT_EQ(history.Delays().Total(), 50'005'000U);
}

TEST(HistoryFigures, SpreadStaysExactForLargeCloseDelays) {
    RemovalHistory history(kStart);
    // A naive sum of squares loses these differences in a double's 53 bits.
    for (const std::uint32_t delay : {2'000'000'000U, 2'000'000'002U}) {
        Remove(history, delay);
    }
    // The mean is 2000000001 and each delay is 1 away from it, so the spread is exactly 1.
    EXPECT_DOUBLE_EQ(history.Delays().Spread(), 1.0);
    EXPECT_DOUBLE_EQ(history.Delays().Median(), 2'000'000'001.0);
}

TEST(HistoryFigures, AResetEmptiesEverything) {
    RemovalHistory history(kStart);
    int changes = 0;
    // Set before the first event, so that every change is counted.
    history.SetOnChange([&] { ++changes; });
    Remove(history, 140);
    history.CureTooEarly(kStart + 20);
    history.DotLanded(kStart + 30);
    history.StatisticsReset();
    EXPECT_EQ(Values(history), (std::vector<std::string>{"0", "0", "0", "—", "—", "—", "—", "—"}));
    EXPECT_TRUE(history.Events().empty());
    EXPECT_TRUE(history.DelayCounts().empty());
    EXPECT_EQ(history.Columns().EventCount(), 0U);
    // Remove reports twice, for the landing and for its removal; the early cure, the second
    // landing and the reset make five.
    EXPECT_EQ(changes, 5) << "every judgement and the reset tell the view";
    // A cure after the reset removes nothing that landed before it.
    Remove(history, 90);
    EXPECT_EQ(Values(history)[0], "1");
    // The landing at 30 was still open at the reset. It must not come back as not removed, nor be
    // taken for the landing of the new removal.
    EXPECT_EQ(Values(history)[2], "0");
}

} // namespace
} // namespace trainer::history
