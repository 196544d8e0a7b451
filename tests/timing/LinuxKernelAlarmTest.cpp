// SPDX-License-Identifier: MIT
// The kernel's alarm as the event loop sees it: readable or not, asked with a poll that
// does not wait. No read ever takes a ring back: setting or clearing the alarm does.
#include "timing/platform/KernelAlarm.h"

#include <gtest/gtest.h>
#include <poll.h>

namespace {

using namespace std::chrono_literals;
using timing::KernelAlarm;
using timing::TickClock;

bool Readable(const KernelAlarm& alarm) {
    pollfd watched{alarm.Descriptor(), POLLIN, 0};
    return poll(&watched, 1, 0) == 1 && (watched.revents & POLLIN) != 0;
}

// Waits, with a generous bound, for the alarm set to a near instant to ring.
bool RingsWithin(const KernelAlarm& alarm, int milliseconds) {
    pollfd watched{alarm.Descriptor(), POLLIN, 0};
    return poll(&watched, 1, milliseconds) == 1;
}

TEST(LinuxKernelAlarm, RingsAtItsInstantAndNotBefore) {
    KernelAlarm alarm;
    EXPECT_FALSE(Readable(alarm)) << "a new alarm is clear";
    alarm.Set(TickClock::now() + 10s);
    EXPECT_FALSE(Readable(alarm));
    alarm.Set(TickClock::now() + 20ms);
    EXPECT_TRUE(RingsWithin(alarm, 5000));
}

TEST(LinuxKernelAlarm, SettingOrClearingTakesBackARingNotYetHeard) {
    struct Case {
        const char* name;
        void (*after)(KernelAlarm&);
        bool readable;
    };
    const Case cases[] = {
        {"set to a later instant", [](KernelAlarm& a) { a.Set(TickClock::now() + 10s); }, false},
        {"cleared", [](KernelAlarm& a) { a.Clear(); }, false},
        {"set to a past instant once more", [](KernelAlarm& a) { a.Set(TickClock::now() - 1s); },
         true},
        {"left as it is", [](KernelAlarm&) {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KernelAlarm alarm;
        alarm.Set(TickClock::now() - 1s);
        ASSERT_TRUE(RingsWithin(alarm, 5000)) << "a past instant rings at once";
        c.after(alarm);
        EXPECT_EQ(Readable(alarm), c.readable);
    }
}

TEST(LinuxKernelAlarm, AnInstantAtTheClocksOriginStillRings) {
    KernelAlarm alarm;
    alarm.Set(TickClock::time_point{});
    EXPECT_TRUE(RingsWithin(alarm, 5000)) << "an instant of zero must not disarm it";
}

} // namespace
