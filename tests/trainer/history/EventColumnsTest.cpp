// SPDX-License-Identifier: MIT
#include "trainer/history/EventColumns.h"

#include <gtest/gtest.h>
#include <vector>

namespace trainer::history {
namespace {

// Checks the summaries of events at doubling widths: each column of level n covers up to 2 to the
// power n events in a row. Events are added one at a time, and each must show at every level at
// once; a landing removed later must be corrected at every level too. A Column starts with
// removals, lowest and highest delay, early cures and landings not removed, and fields left out
// are zero.
Event Removal(std::uint32_t delay) {
    return {EventKind::Removed, 0, delay};
}

// The zero delay is only a filler: next to a removal of 120 the column's lowest stays 120.
constexpr Event kEarly{EventKind::TooEarly, 0, 0};
constexpr Event kNotRemoved{EventKind::NotRemoved, 0, 0};

TEST(EventColumns, HoldEveryEventAtEveryWidth) {
    EventColumns columns;
    for (const Event& event : {Removal(120), kEarly, Removal(80), Removal(300), kNotRemoved}) {
        columns.Add(event);
    }
    EXPECT_EQ(columns.EventCount(), 5U);
    // Levels are added until one column holds everything, so five events need a width of 8.
    ASSERT_EQ(columns.LevelCount(), 4U) << "widths 1, 2, 4 and 8";
    EXPECT_EQ(columns.Level(0).size(), 5U);
    // The fifth event has no partner yet and stands in a column of its own.
    EXPECT_EQ(columns.Level(1),
              (std::vector<Column>{{1, 120, 120, 1, 0}, {2, 80, 300, 0, 0}, {0, 0, 0, 0, 1}}));
    EXPECT_EQ(columns.Level(2), (std::vector<Column>{{3, 80, 300, 1, 0}, {0, 0, 0, 0, 1}}));
    EXPECT_EQ(columns.Level(3), (std::vector<Column>{{3, 80, 300, 1, 1}}));
    // Asking past the widest level gives an empty list.
    EXPECT_TRUE(columns.Level(4).empty());
}

TEST(EventColumns, ALandingRemovedAfterAllIsARemovalAtEveryWidth) {
    EventColumns columns;
    columns.Add(Removal(200));
    columns.Add(kNotRemoved);
    columns.Add(kNotRemoved);
    columns.LastRemoved(50);
    EXPECT_EQ(columns.Level(0).back(), (Column{1, 50, 50, 0, 0}));
    EXPECT_EQ(columns.Level(1).back(), (Column{1, 50, 50, 0, 0}));
    // The second landing stays not removed; only the last one changes, and its 50 becomes the
    // lowest beside 200.
    EXPECT_EQ(columns.Level(2).back(), (Column{2, 50, 200, 0, 1}));
}

TEST(EventColumns, ClearLeavesNothing) {
    EventColumns columns;
    columns.Add(kEarly);
    columns.Clear();
    EXPECT_EQ(columns.EventCount(), 0U);
    EXPECT_EQ(columns.LevelCount(), 0U);
    EXPECT_TRUE(columns.Level(0).empty());
}

} // namespace
} // namespace trainer::history
