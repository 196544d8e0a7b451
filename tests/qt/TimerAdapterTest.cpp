// SPDX-License-Identifier: MIT
#include "qt/StandardTimerAdapter.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// The pause timer under the trainer's rules, which QTimer alone breaks: its start()
// restarts a running countdown and its setInterval() restarts one even for the same
// value. Bounds are generous: only a restart adds a whole interval.

TEST(StandardTimerAdapter, SwitchingOnARunningTimerKeepsItsCountdown) {
    QTimer timer;
    StandardTimerAdapter adapter(timer);
    adapter.SetInterval(1000);
    adapter.SetEnabled(true);
    ASSERT_TRUE(timer.isActive());
    QTest::qWait(300);
    adapter.SetEnabled(true);
    EXPECT_LT(timer.remainingTime(), 850);
}

TEST(StandardTimerAdapter, TheSameIntervalKeepsTheCountdownAndAnotherRestartsIt) {
    QTimer timer;
    StandardTimerAdapter adapter(timer);
    adapter.SetInterval(1000);
    adapter.SetEnabled(true);
    QTest::qWait(300);
    adapter.SetInterval(1000);
    EXPECT_LT(timer.remainingTime(), 850);

    adapter.SetInterval(2000);
    EXPECT_GT(timer.remainingTime(), 1850) << "a new interval counts from the change";
    EXPECT_EQ(adapter.Interval(), 2000U);
}

TEST(StandardTimerAdapter, AStoppedTimerOnlyTakesTheInterval) {
    QTimer timer;
    StandardTimerAdapter adapter(timer);
    adapter.SetInterval(3000);
    EXPECT_FALSE(timer.isActive());
    EXPECT_FALSE(adapter.Enabled());
    adapter.SetEnabled(true);
    EXPECT_TRUE(timer.isActive());
    adapter.SetEnabled(false);
    EXPECT_FALSE(timer.isActive());
    adapter.SetInterval(4000);
    EXPECT_FALSE(timer.isActive());
}

TEST(StandardTimerAdapter, FiresOnceAnIntervalAndNeverAtIntervalZero) {
    QTimer timer;
    StandardTimerAdapter adapter(timer);
    int fired = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++fired; });
    adapter.SetEnabled(true);
    QTest::qWait(100);
    EXPECT_EQ(fired, 0) << "interval 0 never fires";

    adapter.SetInterval(50);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired >= 2; }, 2000));
    adapter.SetEnabled(false);
    const int afterSwitchOff = fired;
    QTest::qWait(150);
    EXPECT_EQ(fired, afterSwitchOff);
}
