// SPDX-License-Identifier: MIT
// The precision timer as a Qt component: its ticks come through Qt's event loop to the
// thread that owns it, and it goes with the object that owns it. The timing rules are
// tested on the toolkit-free timer (tests/timing).
#include "qt/PrecisionTimer.h"

#include <QTest>
#include <chrono>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(PrecisionTimer, RunsOnTimerOnTheOwnersThreadWithTheTimerAsSenderAndTheTicksDueTime) {
    QObject owner;
    auto* timer = new TPrecisionTimer(&owner);
    int ticks = 0;
    int wrong = 0;
    timer->SetOnTimer([&](TPrecisionTimer& sender) {
        ++ticks;
        const bool onTime = timing::TickClock::now() >= sender.TickDue();
        if (&sender != timer || QThread::currentThread() != owner.thread() || !onTime) {
            ++wrong;
        }
    });
    timer->SetInterval(10);
    timer->SetEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 10; }, 5000));
    EXPECT_EQ(wrong, 0);
}

TEST(PrecisionTimer, GivesBackEveryThreadPriorityItIsGiven) {
    TPrecisionTimer timer;
    EXPECT_EQ(timer.ThreadPriority(), QThread::NormalPriority);
    for (const QThread::Priority priority :
         {QThread::IdlePriority, QThread::LowestPriority, QThread::LowPriority,
          QThread::NormalPriority, QThread::HighPriority, QThread::HighestPriority,
          QThread::TimeCriticalPriority}) {
        timer.SetThreadPriority(priority);
        EXPECT_EQ(timer.ThreadPriority(), priority);
    }
}

TEST(PrecisionTimer, OneOwnedByAnObjectEndsWithItAndNoQueuedTickReachesIt) {
    for (int round = 0; round < 50; ++round) {
        auto* owner = new QObject;
        auto* timer = new TPrecisionTimer(owner);
        int ticks = 0;
        timer->SetOnTimer([&](TPrecisionTimer&) { ++ticks; });
        timer->SetInterval(1);
        timer->SetEnabled(true);
        QTest::qWait(round % 4);
        const auto before = std::chrono::steady_clock::now();
        delete owner;
        EXPECT_LT(std::chrono::steady_clock::now() - before, 500ms);
        const int ticksAtDestroy = ticks;
        QTest::qWait(2);
        ASSERT_EQ(ticks, ticksAtDestroy) << "round " << round;
    }
}

} // namespace
