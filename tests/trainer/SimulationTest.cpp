// SPDX-License-Identifier: MIT
// The simulated timers must keep the real timers' rules, or every scenario built on them
// proves nothing.
#include "support/FakeTimer.h"
#include "support/Scheduler.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace trainer::sim {
namespace {

// Puts two simulated timers on one scheduler and compares the ticks they record with exact lists
// of name and time. Time moves only when a test advances the scheduler, so each expected moment
// can be worked out by hand. The fixture's handlers write times relative to this start, which
// keeps the lists free of the offset. Some tests replace a handler to change timers from inside a
// tick, and the last one drives the virtual clock directly.
constexpr std::uint64_t kStart = 5000;

class Simulation : public ::testing::Test {
protected:
    Simulation() {
        first.SetOnTick([this] { Record("first"); });
        second.SetOnTick([this] { Record("second"); });
    }

    void Record(const std::string& name) {
        ticks.push_back(name + "@" + std::to_string(scheduler.Now() - kStart));
    }

    // The scheduler is declared before the timers because they take it on construction. The order
    // of the two timers matters as well: ties are settled by which was made first.
    Scheduler scheduler{kStart};
    FakeTimer first{scheduler, "first"};
    FakeTimer second{scheduler, "second"};
    std::vector<std::string> ticks;
};

using Ticks = std::vector<std::string>;

TEST_F(Simulation, SwitchingOnStartsAFreshPeriod) {
    first.SetInterval(100);
    scheduler.AdvanceBy(30);
    first.SetEnabled(true);
    // The period counts from switching on at 30, not from setting the interval, and the tick due
    // exactly at the end, 330, is included.
    scheduler.AdvanceBy(300);
    EXPECT_EQ(ticks, (Ticks{"first@130", "first@230", "first@330"}));
    EXPECT_EQ(first.Ticks(), 3u);
}

TEST_F(Simulation, SwitchingOnWhenOnChangesNothing) {
    first.SetInterval(100);
    first.SetEnabled(true);
    scheduler.AdvanceBy(60);
    // A restart here would move the tick from 100 to 160, past the end at 120, and leave the list
    // empty.
    first.SetEnabled(true);
    scheduler.AdvanceBy(60);
    EXPECT_EQ(ticks, (Ticks{"first@100"}));
}

TEST_F(Simulation, NoTicksWhileOffAndAFreshPeriodAfter) {
    first.SetInterval(100);
    first.SetEnabled(true);
    scheduler.AdvanceBy(150);
    first.SetEnabled(false);
    scheduler.AdvanceBy(500);
    // The 50 ms already run before the stop at 150 are lost: on again at 650, the timer ticks at
    // 750, not 700.
    first.SetEnabled(true);
    scheduler.AdvanceBy(100);
    EXPECT_EQ(ticks, (Ticks{"first@100", "first@750"}));
}

TEST_F(Simulation, AnIntervalChange) {
    struct Case {
        const char* name;
        bool running;
        std::uint32_t newInterval;
        Ticks expected;
    };
    // Interval 100; the change comes 60 ms after the start (or after the value is set).
    const Case cases[] = {
        {"a different interval restarts the period from the change",
         true,
         50,
         {"first@110", "first@160", "first@210"}},
        {"the same interval changes nothing", true, 100, {"first@100", "first@200"}},
        {"a stopped timer only takes the value", false, 50, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scheduler freshScheduler{kStart};
        FakeTimer timer{freshScheduler, "first"};
        Ticks seen;
        timer.SetOnTick(
            [&] { seen.push_back("first@" + std::to_string(freshScheduler.Now() - kStart)); });
        timer.SetInterval(100);
        timer.SetEnabled(c.running);
        freshScheduler.AdvanceBy(60);
        timer.SetInterval(c.newInterval);
        // Each row ends at 220. A change to 50 at 60 gives 110, 160 and 210, while an unchanged
        // 100 keeps 100 and 200.
        freshScheduler.AdvanceBy(160);
        EXPECT_EQ(seen, c.expected);
        EXPECT_EQ(timer.Interval(), c.newInterval);
    }
}

TEST_F(Simulation, TicksComeInTimeOrderAndTiesInTheOrderTheTimersWereMade) {
    second.SetInterval(30);
    first.SetInterval(45);
    second.SetEnabled(true);
    first.SetEnabled(true);
    // Both are due at 90, and first goes ahead although second was set up and switched on earlier.
    scheduler.AdvanceBy(90);
    EXPECT_EQ(ticks, (Ticks{"second@30", "first@45", "second@60", "first@90", "second@90"}));
}

TEST_F(Simulation, AHandlerThatStopsAnotherTimerPreventsItsDueTick) {
    first.SetInterval(50);
    second.SetInterval(50);
    first.SetOnTick([this] {
        Record("first");
        // Both ticks are due at 50, so this cancels one that is already due in the same
        // millisecond.
        second.SetEnabled(false);
    });
    first.SetEnabled(true);
    second.SetEnabled(true);
    scheduler.AdvanceBy(200);
    EXPECT_EQ(ticks, (Ticks{"first@50", "first@100", "first@150", "first@200"}));
}

TEST_F(Simulation, AHandlerThatChangesItsOwnIntervalRestartsItsPeriod) {
    first.SetInterval(100);
    first.SetOnTick([this] {
        Record("first");
        first.SetInterval(first.Interval() == 100 ? 30 : 100);
    });
    first.SetEnabled(true);
    scheduler.AdvanceBy(260);
    EXPECT_EQ(ticks, (Ticks{"first@100", "first@130", "first@230", "first@260"}));
}

TEST_F(Simulation, AZeroIntervalNeverTicks) {
    first.SetEnabled(true);
    scheduler.AdvanceBy(1000);
    EXPECT_TRUE(ticks.empty());
}

TEST_F(Simulation, AdvanceUntilStopsAtTheMomentItHolds) {
    first.SetInterval(40);
    first.SetEnabled(true);
    EXPECT_TRUE(scheduler.AdvanceUntil([this] { return first.Ticks() == 3; }, 1000));
    EXPECT_EQ(scheduler.Now(), kStart + 120);
    // The limit counts from the present moment, 120, and is used up in full when the condition
    // fails, hence 220.
    EXPECT_FALSE(scheduler.AdvanceUntil([this] { return first.Ticks() == 100; }, 100));
    EXPECT_EQ(scheduler.Now(), kStart + 220);
}

TEST_F(Simulation, TheVirtualTickCountWrapsAt32Bits) {
    VirtualClock clock{(std::uint64_t{1} << 32) - 2};
    EXPECT_EQ(clock.Now(), 0xFFFF'FFFEu);
    // The target is built from the 64-bit milliseconds, which keep growing past 2^32 while Now()
    // falls back to 0.
    clock.AdvanceTo(clock.Milliseconds() + 2);
    EXPECT_EQ(clock.Now(), 0u);
    clock.AdvanceTo(clock.Milliseconds() + 7);
    EXPECT_EQ(clock.Now(), 7u);
    EXPECT_THROW(clock.AdvanceTo(0), std::logic_error);
}

} // namespace
} // namespace trainer::sim
