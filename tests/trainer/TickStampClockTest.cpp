// SPDX-License-Identifier: MIT
#include "trainer/TickStampClock.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using namespace std::chrono_literals;
using TickClock = std::chrono::steady_clock;

// An instant `sinceEpoch` after the monotonic clock's zero.
TickClock::time_point At(TickClock::duration sinceEpoch) {
    return TickClock::time_point(sinceEpoch);
}

// The steady clock's tick count, give or take the time a test row takes.
bool IsSteadyNow(trainer::TickCount count) {
    const trainer::TickCount now = trainer::SteadyTickSource().Now();
    // The unsigned difference stays right across a wrap. A count ahead of the clock gives a huge
    // difference and fails, so the count has to be read before this function takes its own
    // reading.
    return now - count < 1000U;
}

} // namespace

TEST(TickStampClock, ReadsTheGridInstantOfTheTickBeingHandled) {
    struct Row {
        const char* name;
        TickClock::duration due;
        trainer::TickCount stamp;
    };
    const Row rows[] = {
        {"a whole millisecond", 1'234ms, 1'234U},
        {"a part of a millisecond is cut off, as the tick count does", 1'234'999us, 1'234U},
        {"past 2^32 ms the count wraps like the uptime counter", 0x1'0000'0005ms, 5U},
    };
    trainer::TickStampClock clock;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        trainer::TickCount stamped = 0;
        // The stamp is taken inside the handler, which must have run by the time the call returns.
        // Cutting off turns 1234.999 ms into 1234, and 2^32 + 5 ms leaves 5.
        clock.DuringTick(At(row.due), [&] { stamped = clock.Now(); });
        EXPECT_EQ(stamped, row.stamp);
        EXPECT_TRUE(IsSteadyNow(clock.Now())) << "the tick's instant ends with its handler";
    }
}

TEST(TickStampClock, KeepsTheOuterTicksInstantAroundANestedTickAndAfterAThrow) {
    trainer::TickStampClock clock;
    EXPECT_TRUE(IsSteadyNow(clock.Now())) << "outside any tick";
    clock.DuringTick(At(100ms), [&] {
        clock.DuringTick(At(200ms), [&] { EXPECT_EQ(clock.Now(), 200U); });
        // The inner tick must put back the instant it found, 100, and not simply clear it.
        EXPECT_EQ(clock.Now(), 100U);
        // The exception has to reach the caller, and the outer instant must be restored on that
        // way out too.
        EXPECT_THROW(clock.DuringTick(At(300ms), [] { throw std::runtime_error("handler"); }),
                     std::runtime_error);
        EXPECT_EQ(clock.Now(), 100U);
    });
    EXPECT_TRUE(IsSteadyNow(clock.Now()));
}
