// SPDX-License-Identifier: MIT
#include "trainer/CastBar.h"

#include "trainer/Conversions.h"

#include <gtest/gtest.h>
#include <vector>

namespace trainer {
namespace {

// Ticks until the bar reports its cast complete, the completing tick included.
int TicksToComplete(CastBar& bar, int limit = 100000) {
    for (int tick = 1; tick <= limit; ++tick) {
        if (bar.Tick()) {
            return tick;
        }
    }
    // No caller expects -1, so a bar that never completes fails the comparison instead of hanging
    // the test.
    return -1;
}

// A tick adds half a unit, and completion takes one more tick than filling: 6 s is 120 units, full
// after 240 ticks and complete on the 241st. In the same way 0.1 s is 2 units, 4 ticks to fill and
// a 5th to complete.
TEST(CastBar, CastCompletesOnTheTickAfterTheBarFills) {
    struct Case {
        const char* name;
        double seconds;
        int completingTick;
    };
    const Case cases[] = {
        {"6 s, the mob's default", 6.0, 241},  {"0.5 s, the character's default", 0.5, 21},
        {"0.1 s, the shortest cure", 0.1, 5},  {"1 s, the shortest mob cast", 1.0, 41},
        {"20 s, the longest cast", 20.0, 801}, {"2.3 s, a one-decimal value", 2.3, 93},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CastBar bar;
        bar.SetMax(SecondsToBarUnits(c.seconds));
        EXPECT_EQ(TicksToComplete(bar), c.completingTick);
        EXPECT_EQ(bar.Position(), bar.Max()) << "the completing tick leaves the bar full";
    }
}

TEST(CastBar, ShortestCureStepsThroughHalfUnits) {
    CastBar bar;
    bar.SetMax(SecondsToBarUnits(0.1));
    std::vector<double> positions;
    // The completing tick ends the loop before its position is stored, so five ticks leave four
    // entries. The size limit ends the loop if the bar never completes.
    while (!bar.Tick() && positions.size() < 10) {
        positions.push_back(bar.Position());
    }
    EXPECT_EQ(positions, (std::vector<double>{0.5, 1.0, 1.5, 2.0}));
}

TEST(CastBar, MaxChangeDuringACast) {
    struct Case {
        const char* name;
        double newMax;
        double positionAfterChange;
        int ticksToComplete; // counted from the change
    };
    // Each bar starts at Max 120 and Position 50 (100 ticks into a 6 s cast).
    const Case cases[] = {
        {"lowered below the position: full at once, completes on the next tick", 40, 40, 1},
        {"lowered to the position: completes on the next tick", 50, 50, 1},
        {"lowered above the position: runs on to the new end", 60, 50, 21},
        {"raised: the cast lengthens from where it stood", 200, 50, 301},
        {"set to the same value: nothing changes", 120, 50, 141},
    };
    // The ticks left are the units still ahead, doubled, plus the completing one: raised to 200
    // from 50 gives 150 * 2 + 1 = 301. A Max of 40 pulls the position down to 40, which leaves the
    // completing tick alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CastBar bar;
        bar.SetMax(120);
        for (int tick = 0; tick < 100; ++tick) {
            ASSERT_FALSE(bar.Tick());
        }
        ASSERT_EQ(bar.Position(), 50);
        bar.SetMax(c.newMax);
        EXPECT_EQ(bar.Position(), c.positionAfterChange);
        EXPECT_EQ(TicksToComplete(bar), c.ticksToComplete);
    }
}

TEST(CastBar, PositionIsClampedIntoTheRange) {
    CastBar bar;
    bar.SetMax(10);
    bar.SetPosition(-3);
    EXPECT_EQ(bar.Position(), 0);
    bar.SetPosition(12.5);
    EXPECT_EQ(bar.Position(), 10);
    // A position between whole units is kept as it is, since ticks move by halves.
    bar.SetPosition(4.5);
    EXPECT_EQ(bar.Position(), 4.5);
}

TEST(CastBar, ReportsOnlyVisibleChanges) {
    CastBar bar;
    int changes = 0;
    bar.SetOnChange([&changes] { ++changes; });

    bar.SetMax(10);
    bar.SetText("Исцеление");
    bar.SetPosition(3);
    // One call for each setter, which holds only while a new bar starts with other values than
    // these three.
    EXPECT_EQ(changes, 3);

    bar.SetMax(10);
    bar.SetText("Исцеление");
    bar.SetPosition(3);
    bar.SetPosition(99); // clamps to 10: a change
    bar.SetPosition(10);
    EXPECT_EQ(changes, 4) << "setting a value the bar already shows is no change";

    // The reset changes two things, the position from 10 to 0 and the text to empty, and each
    // makes its own call: 4 + 2 = 6.
    bar.Reset();
    EXPECT_EQ(bar.Position(), 0);
    EXPECT_EQ(bar.Text(), "");
    EXPECT_EQ(bar.Max(), 10) << "a reset leaves Max to the next cast";
    EXPECT_EQ(changes, 6);
}

// A completed bar does not empty itself: each further tick reports completion again, so whoever
// ticks it has to reset it or stop ticking.
TEST(CastBar, TickOnAFullBarLeavesItAlone) {
    CastBar bar;
    bar.SetMax(2);
    bar.SetPosition(2);
    EXPECT_TRUE(bar.Tick());
    EXPECT_TRUE(bar.Tick());
    EXPECT_EQ(bar.Position(), 2);
}

} // namespace
} // namespace trainer
