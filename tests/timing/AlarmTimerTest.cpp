// SPDX-License-Identifier: MIT
// The timer whose platform wakes the owner's thread itself at each tick's instant, on a
// simulated clock and a recording alarm: every rule in microseconds, with no thread.
#include "timing/AlarmTimer.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

using namespace std::chrono_literals;
using timing::AlarmTimer;
using timing::TickClock;

// An alarm that remembers the instant it was last set to, and how often it was set or
// cleared: each of these is a system call on the platform.
class RecordingAlarm final : public timing::Alarm {
public:
    void Set(TickClock::time_point due) override {
        due_ = due;
        ++changes_;
    }
    void Clear() override {
        due_.reset();
        ++changes_;
    }

    int Changes() const { return changes_; }

    // The instant it is set to, in ms after the simulated clock's start; -1 while clear.
    long long DueMs() const {
        return due_ ? std::chrono::duration_cast<std::chrono::milliseconds>(*due_ - kStart).count()
                    : -1;
    }

    static constexpr TickClock::time_point kStart = TickClock::time_point(1000s);

private:
    std::optional<TickClock::time_point> due_;
    int changes_ = 0;
};

class AlarmTimerTest : public testing::Test {
protected:
    // Moves the simulated clock to `ms` after its start and rings the alarm there.
    void RingAt(long long ms) {
        SetNow(ms);
        timer_->Ring();
    }
    void SetNow(long long ms) { now_ = RecordingAlarm::kStart + std::chrono::milliseconds(ms); }

    // Each tick's grid instant in ms after the clock's start.
    void LogTicks() {
        timer_->SetOnTick([this](TickClock::time_point due) {
            ticks_.push_back(
                std::chrono::duration_cast<std::chrono::milliseconds>(due - RecordingAlarm::kStart)
                    .count());
        });
    }

    TickClock::time_point now_ = RecordingAlarm::kStart;
    RecordingAlarm alarm_;
    std::unique_ptr<AlarmTimer> timer_ =
        std::make_unique<AlarmTimer>(alarm_, [this] { return now_; });
    std::vector<long long> ticks_;
};

TEST_F(AlarmTimerTest, StartsOffWithTheStandardTimersIntervalAndNoAlarm) {
    EXPECT_FALSE(timer_->Enabled());
    EXPECT_EQ(timer_->Interval(), 1000U);
    EXPECT_EQ(alarm_.DueMs(), -1);
}

TEST_F(AlarmTimerTest, TicksOnTheGridFromOneFullIntervalAfterTheSwitchOn) {
    LogTicks();
    timer_->SetInterval(25);
    SetNow(3);
    timer_->SetEnabled(true);
    EXPECT_EQ(alarm_.DueMs(), 28);
    RingAt(27); // early: nothing runs, and the alarm stands
    EXPECT_EQ(alarm_.DueMs(), 28);
    RingAt(28);
    RingAt(54); // a millisecond late: the tick keeps its own instant
    EXPECT_EQ(ticks_, (std::vector<long long>{28, 53}));
    EXPECT_EQ(alarm_.DueMs(), 78);
}

TEST_F(AlarmTimerTest, ALateTickRunsWithItsInstantAndTheGridPointsMissedAreSkipped) {
    LogTicks();
    timer_->SetInterval(25);
    timer_->SetEnabled(true);
    RingAt(25);
    RingAt(110); // 50 is late, 75 and 100 have passed too
    EXPECT_EQ(ticks_, (std::vector<long long>{25, 50}));
    EXPECT_EQ(alarm_.DueMs(), 125);
}

TEST_F(AlarmTimerTest, NoTickRunsWhileOffEvenOneAlreadyDue) {
    LogTicks();
    timer_->SetInterval(25);
    timer_->SetEnabled(true);
    SetNow(30); // the tick at 25 is due, its ring not yet served
    timer_->SetEnabled(false);
    EXPECT_EQ(alarm_.DueMs(), -1);
    RingAt(30);
    RingAt(60);
    EXPECT_TRUE(ticks_.empty());
}

TEST_F(AlarmTimerTest, ASwitchOnFromOffStartsAFreshPeriodAndOneWhileOnKeepsThePhase) {
    LogTicks();
    timer_->SetInterval(25);
    timer_->SetEnabled(true);
    SetNow(10);
    timer_->SetEnabled(true);
    EXPECT_EQ(alarm_.DueMs(), 25);
    SetNow(30);
    timer_->SetEnabled(false);
    timer_->SetEnabled(true); // the tick due at 25 belongs to the ended period
    EXPECT_EQ(alarm_.DueMs(), 55);
    RingAt(30);
    RingAt(55);
    EXPECT_EQ(ticks_, (std::vector<long long>{55}));
}

TEST_F(AlarmTimerTest, ADifferentIntervalRestartsTheRunningPeriodAndTheSameOneChangesNothing) {
    timer_->SetInterval(25);
    timer_->SetEnabled(true);
    SetNow(10);
    timer_->SetInterval(25);
    EXPECT_EQ(alarm_.DueMs(), 25);
    timer_->SetInterval(40);
    EXPECT_TRUE(timer_->Enabled());
    EXPECT_EQ(alarm_.DueMs(), 50);
}

TEST_F(AlarmTimerTest, AStoppedTimerOnlyTakesANewInterval) {
    timer_->SetInterval(40);
    EXPECT_FALSE(timer_->Enabled());
    EXPECT_EQ(timer_->Interval(), 40U);
    EXPECT_EQ(alarm_.DueMs(), -1);
    SetNow(5);
    timer_->SetEnabled(true);
    EXPECT_EQ(alarm_.DueMs(), 45) << "the interval taken while off times the first tick";
}

TEST_F(AlarmTimerTest, IntervalZeroDeliversNothingUntilAPositiveIntervalStartsTheTicks) {
    LogTicks();
    timer_->SetInterval(0);
    timer_->SetEnabled(true);
    EXPECT_EQ(alarm_.DueMs(), -1);
    RingAt(100);
    EXPECT_TRUE(ticks_.empty());
    timer_->SetInterval(20);
    EXPECT_EQ(alarm_.DueMs(), 120);
    RingAt(120);
    EXPECT_EQ(ticks_, (std::vector<long long>{120}));
}

TEST_F(AlarmTimerTest, AnExceptionFromTheHandlerIsDroppedAndTheTicksGoOn) {
    int ticks = 0;
    timer_->SetOnTick([&](TickClock::time_point) {
        ++ticks;
        throw std::runtime_error("handler failed");
    });
    timer_->SetInterval(10);
    timer_->SetEnabled(true);
    RingAt(10);
    EXPECT_EQ(alarm_.DueMs(), 20);
    RingAt(20);
    EXPECT_EQ(ticks, 2);
}

TEST_F(AlarmTimerTest, TheHandlerNeverOverlapsItselfAndTheTicksDueMeanwhileAreSkipped) {
    // The handler serves a nested event loop (a message box) in which the alarm rings
    // again for ticks that fall due while it runs.
    int depth = 0;
    int deepest = 0;
    std::vector<long long> ticks;
    timer_->SetOnTick([&](TickClock::time_point due) {
        ticks.push_back(
            std::chrono::duration_cast<std::chrono::milliseconds>(due - RecordingAlarm::kStart)
                .count());
        deepest = std::max(deepest, ++depth);
        if (ticks.size() == 1) {
            RingAt(20);
            RingAt(30);
            SetNow(35);
        }
        --depth;
    });
    timer_->SetInterval(10);
    timer_->SetEnabled(true);
    RingAt(10);
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(ticks, (std::vector<long long>{10}));
    EXPECT_EQ(alarm_.DueMs(), 40);
}

// The platform never acknowledges a ring: the timer sets or clears the alarm at each one
// it hears, which takes the ring back, and a tick on time costs that one change only.
TEST_F(AlarmTimerTest, EveryRingHeardChangesTheAlarmAndATickOnTimeChangesItOnce) {
    struct Case {
        const char* name;
        long long ringMs;
        std::function<void()> handler; // runs at the tick
        long long dueInHandlerMs;      // -1: clear
        long long dueAfterMs;
        int changes;
    };
    const Case cases[] = {
        {"a tick on time: set for the next one before it runs", 25, {}, 50, 50, 1},
        {"a handler that outlasts the next tick: set past it afterwards", 25,
         [this] { SetNow(60); }, 50, 75, 2},
        {"a ring inside the handler: quiet till the handler ends", 25,
         [this] {
             SetNow(55);
             timer_->Ring();
         },
         -1, 75, 3},
        {"an early ring: set again for the same tick", 20, {}, -1, 25, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        timer_.reset();
        alarm_ = RecordingAlarm();
        timer_ = std::make_unique<AlarmTimer>(alarm_, [this] { return now_; });
        SetNow(0);
        long long dueInHandler = -1;
        timer_->SetOnTick([&](TickClock::time_point) {
            if (c.handler) {
                c.handler();
            }
            dueInHandler = alarm_.DueMs();
        });
        timer_->SetInterval(25);
        timer_->SetEnabled(true);
        const int changesBefore = alarm_.Changes();

        RingAt(c.ringMs);
        EXPECT_EQ(dueInHandler, c.dueInHandlerMs);
        EXPECT_EQ(alarm_.DueMs(), c.dueAfterMs);
        EXPECT_EQ(alarm_.Changes() - changesBefore, c.changes);
    }
}

TEST_F(AlarmTimerTest, ASwitchOffAndOnInsideTheHandlerStartsAFreshPeriodFromThere) {
    LogTicks();
    timer_->SetInterval(10);
    timer_->SetEnabled(true);
    timer_->SetOnTick([this](TickClock::time_point) {
        SetNow(13);
        timer_->SetEnabled(false);
        timer_->SetEnabled(true);
    });
    RingAt(10);
    EXPECT_EQ(alarm_.DueMs(), 23);
}

TEST_F(AlarmTimerTest, ASwitchOffInsideTheHandlerLeavesNoAlarm) {
    timer_->SetInterval(10);
    timer_->SetEnabled(true);
    timer_->SetOnTick([this](TickClock::time_point) { timer_->SetEnabled(false); });
    RingAt(10);
    EXPECT_EQ(alarm_.DueMs(), -1);
}

TEST_F(AlarmTimerTest, OneDestroyedInsideItsHandlerEndsThereAndClearsItsAlarm) {
    int ticks = 0;
    timer_->SetOnTick([&](TickClock::time_point) {
        ++ticks;
        timer_.reset();
    });
    timer_->SetInterval(10);
    timer_->SetEnabled(true);
    AlarmTimer* timer = timer_.get();
    SetNow(10);
    timer->Ring();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(alarm_.DueMs(), -1);
}

} // namespace
