// SPDX-License-Identifier: MIT
// The precision timer as a Qt component: the kernel wakes the owner's thread through
// Qt's event loop at each tick's instant, and the timer goes with the object that owns
// it. The timing rules are tested on simulated time on the toolkit-free timer
// (tests/timing/AlarmTimerTest.cpp); here they are shown on the real loop.
#include "qt/PrecisionTimer.h"

#include "ThreadWakeups.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <string>
#include <sys/syscall.h>
#include <sys/utsname.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = timing::TickClock;

// Keeps the UI thread from its event loop, so a tick falls due without being served.
void KeepBusyFor(std::chrono::milliseconds duration) {
    const auto until = Clock::now() + duration;
    while (Clock::now() < until) {
    }
}

// The threads of this process that carry its own name: a thread started with
// std::thread or pthread_create inherits it, while the platform's helper threads
// (QThread's, glib's, D-Bus's) name themselves and may come and go at any time.
std::set<std::string> UnnamedThreads() {
    std::ifstream self("/proc/self/comm");
    std::string ownName;
    std::getline(self, ownName);
    std::set<std::string> unnamed;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        if (name == ownName) {
            unnamed.insert(task.path().filename().string());
        }
    }
    return unnamed;
}

TEST(PrecisionTimer, RunsItsHandlerOnTheOwnersThreadWithEachTicksGridInstantNeverEarly) {
    QObject owner;
    auto* timer = new PrecisionTimer(&owner);
    std::vector<Clock::time_point> dues;
    int wrong = 0;
    timer->SetOnTick([&](Clock::time_point due) {
        dues.push_back(due);
        if (QThread::currentThread() != owner.thread() || Clock::now() < due) {
            ++wrong;
        }
    });
    timer->SetInterval(10);
    // The timer reads its start somewhere inside the switch on: a preemption there moves
    // it, so the first tick is bounded by the instants around the call, not one of them.
    const Clock::time_point beforeSwitchOn = Clock::now();
    timer->SetEnabled(true);
    const Clock::time_point afterSwitchOn = Clock::now();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dues.size() >= 10; }, 5000));
    EXPECT_EQ(wrong, 0);
    // On the grid of the switch on: one full interval after it, then whole intervals.
    EXPECT_GE(dues.front() - beforeSwitchOn, 10ms);
    EXPECT_LE(dues.front() - afterSwitchOn, 10ms);
    for (std::size_t i = 1; i < dues.size(); ++i) {
        EXPECT_EQ((dues[i] - dues.front()) % 10ms, Clock::duration::zero()) << "tick " << i;
        EXPECT_GT(dues[i], dues[i - 1]);
    }
}

TEST(PrecisionTimer, TicksWithNoThreadOfItsOwn) {
    QObject owner;
    auto* timer = new PrecisionTimer(&owner);
    int ticks = 0;
    timer->SetOnTick([&](Clock::time_point) { ++ticks; });
    timer->SetInterval(5);
    QTest::qWait(1);
    const std::set<std::string> threadsBefore = UnnamedThreads();
    timer->SetEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 5; }, 5000));
    EXPECT_EQ(UnnamedThreads(), threadsBefore);
}

// Each tick wakes the owner's event loop once: the tick sets the next alarm, which makes
// the kernel's descriptor unreadable again. A descriptor left readable would have the
// loop woken again at once, and again, for the same tick. Counted with the loop's own
// signal, which it gives each time it returns from waiting; the thread's sleeps (its
// voluntary switches off the CPU) give the same count from the kernel's side.
TEST(PrecisionTimer, WakesItsOwnersLoopOncePerTick) {
    constexpr int kTicks = 40;
    PrecisionTimer timer;
    QEventLoop loop;
    int ticks = 0;
    timer.SetOnTick([&](Clock::time_point) {
        if (++ticks == kTicks) {
            loop.quit();
        }
    });
    timer.SetInterval(20);
    // Whatever the platform had queued goes first.
    QTest::qWait(50);
    int wakeUps = 0;
    const QMetaObject::Connection counting =
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                         [&wakeUps] { ++wakeUps; });
    const std::uint64_t sleepsBefore = VoluntarySwitchesOfThisThread();
    timer.SetEnabled(true);
    loop.exec();
    const std::uint64_t sleeps = VoluntarySwitchesOfThisThread() - sleepsBefore;
    QObject::disconnect(counting);
    timer.SetEnabled(false);
    ASSERT_EQ(ticks, kTicks);
    // A few more for whatever else the platform's loop is told of meanwhile.
    EXPECT_GE(wakeUps, kTicks);
    EXPECT_LE(wakeUps, kTicks + 8);
    EXPECT_LE(sleeps, static_cast<std::uint64_t>(kTicks + 8));
}

// The one thing switching on asks of the system for the UI thread, instead of a
// worker's priority: a short time slice, so that a tick due while busy threads hold
// every core preempts them at once. Read back from the kernel (sched_getattr).
TEST(PrecisionTimer, SwitchedOnItAsksTheKernelForAShortSliceForTheUiThread) {
    utsname system{};
    uname(&system);
    int major = 0;
    int minor = 0;
    ASSERT_EQ(std::sscanf(system.release, "%d.%d", &major, &minor), 2) << system.release;
    if (major < 6 || (major == 6 && minor < 12)) {
        GTEST_SKIP() << "Linux " << system.release << " has no per-thread slice (6.12 and later)";
    }
    PrecisionTimer timer;
    timer.SetInterval(5);
    timer.SetEnabled(true);
    struct {
        std::uint32_t size;
        std::uint32_t policy;
        std::uint64_t flags;
        std::int32_t nice;
        std::uint32_t priority;
        std::uint64_t runtime;
        std::uint64_t deadline;
        std::uint64_t period;
        std::uint32_t utilMin;
        std::uint32_t utilMax;
    } attr{};
    ASSERT_EQ(syscall(SYS_sched_getattr, 0, &attr, sizeof attr, 0U), 0);
    EXPECT_EQ(attr.runtime, 100'000U) << "ns";
    EXPECT_EQ(attr.policy, 0U)
        << "an ordinary thread (SCHED_OTHER), with no larger share of the CPU";
}

TEST(PrecisionTimer, NoTickRunsAfterASwitchOffEvenOneAlreadyDue) {
    PrecisionTimer timer;
    int ticks = 0;
    timer.SetOnTick([&](Clock::time_point) { ++ticks; });
    timer.SetInterval(2);
    timer.SetEnabled(true);
    // The first tick falls due meanwhile, and its wake-up waits for the event loop.
    KeepBusyFor(5ms);
    timer.SetEnabled(false);
    QTest::qWait(20);
    EXPECT_EQ(ticks, 0);
}

TEST(PrecisionTimer, OneOwnedByAnObjectEndsWithItAndNoTickDueReachesIt) {
    for (int round = 0; round < 50; ++round) {
        auto* owner = new QObject;
        auto* timer = new PrecisionTimer(owner);
        int ticks = 0;
        timer->SetOnTick([&](Clock::time_point) { ++ticks; });
        timer->SetInterval(1);
        timer->SetEnabled(true);
        QTest::qWait(round % 4);
        // A tick falls due that the event loop has not served.
        KeepBusyFor(2ms);
        const int ticksAtDestroy = ticks;
        const auto before = Clock::now();
        delete owner;
        EXPECT_LT(Clock::now() - before, 500ms);
        QTest::qWait(2);
        ASSERT_EQ(ticks, ticksAtDestroy) << "round " << round;
    }
}

TEST(PrecisionTimer, OneDestroyedInsideItsHandlerEndsThere) {
    auto* timer = new PrecisionTimer;
    int ticks = 0;
    timer->SetOnTick([&](Clock::time_point) {
        ++ticks;
        delete timer;
    });
    timer->SetInterval(1);
    timer->SetEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, 5000));
    QTest::qWait(5);
    EXPECT_EQ(ticks, 1);
}

TEST(PrecisionTimer, NeverRunsItsHandlerInsideItselfAndTicksOnAfterANestedLoop) {
    PrecisionTimer timer;
    int ticks = 0;
    int depth = 0;
    int deepest = 0;
    timer.SetOnTick([&](Clock::time_point) {
        ++ticks;
        deepest = std::max(deepest, ++depth);
        if (ticks == 1) {
            // A message box's loop, for several intervals.
            QTest::qWait(20);
        }
        --depth;
    });
    timer.SetInterval(2);
    timer.SetEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 4; }, 5000));
    EXPECT_EQ(deepest, 1);
}

TEST(PrecisionTimer, DropsAnExceptionFromItsHandlerAndTicksOn) {
    PrecisionTimer timer;
    int ticks = 0;
    timer.SetOnTick([&](Clock::time_point) {
        ++ticks;
        throw std::runtime_error("handler failed");
    });
    timer.SetInterval(2);
    timer.SetEnabled(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 5000));
}

} // namespace
