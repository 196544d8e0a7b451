// SPDX-License-Identifier: MIT
#pragma once

#include "timing/TickClock.h"

#include <cstdint>

namespace timing {

// The rules of a timer's periods and of the one tick it may have on its way to the
// owner's thread, with no thread and no clock of its own: the timer keeps it under its
// lock and passes in the time. The worker asks `Next` what to do; the owner's thread
// switches periods and takes the ticks that reach it.
//
// - A period starts with a switch on and ends with a switch off (or a new interval,
//   which is both). Its ticks fall on the grid start + k × interval, k ≥ 1.
// - At most one tick is on its way at a time: the worker waits until the owner's
//   thread has run it (the synchronous hand-over), or until its period ends. It waits
//   asleep until the next tick is due to be handed over, and only a tick still running
//   then makes it wait for the run's end: a run that ends in time wakes nobody.
// - A tick on its way when its period ends is never run, even if a new period has
//   begun meanwhile: that one's first tick comes one full interval after its start.
// - Grid points that passed while a tick was being run are skipped, never queued.
class TickSchedule {
public:
    // A tick as the owner's thread receives it.
    struct Tick {
        // Counts every tick handed over, so a late word about an older tick never
        // stands for a newer one.
        std::uint64_t serial = 0;
        // The tick's grid instant: when it is due, not when it arrives.
        TickClock::time_point due;
    };

    // What the worker does next.
    struct Step {
        enum class Kind {
            // No period runs: sleep until something changes, with no time-out.
            Idle,
            // Sleep until `until` (or until something changes), then ask again.
            SleepUntil,
            // Post `tick` to the owner's thread, then ask again.
            HandOver,
            // A tick is on its way and the next one is due to be handed over: sleep
            // until the run has ended, with no time-out.
            AwaitRun,
            // The timer is being destroyed: end the thread.
            End,
        };
        Kind kind = Kind::Idle;
        TickClock::time_point until;
        Tick tick;
    };

    // What the owner's thread does with a tick that reached it.
    enum class Arrival {
        // Run the tick's handler, then report `Ran`.
        Run,
        // The handler is already running further up this thread's stack (it serves the
        // event loop): the tick is skipped, so the handler never overlaps itself.
        // Report `Ran` all the same.
        Skip,
        // The tick's period has ended, or the tick was taken or dropped before: nothing.
        Stale,
    };

    // `handOverLead`: how long before its due time a tick is handed over, so that it
    // reaches the owner's thread in time.
    explicit TickSchedule(TickClock::duration handOverLead);

    // The interval of the next period, in ms; a running period keeps the one it began with.
    std::uint32_t Interval() const { return interval_; }
    void SetInterval(std::uint32_t milliseconds) { interval_ = milliseconds; }

    // Begins a fresh period at `now`, ending the one that ran; with interval 0, none.
    void StartPeriod(TickClock::time_point now);
    void StopPeriod();
    void Terminate();

    // True while a period runs.
    bool Ticking() const { return ticking_ && !terminating_; }

    // The worker's next step at `now`. A hand-over puts the tick on its way.
    Step Next(TickClock::time_point now);

    // On the owner's thread, when the tick `serial` reaches it.
    Arrival Arrive(std::uint64_t serial);
    // On the owner's thread, once a tick that arrived as Run or Skip is done.
    void Ran(std::uint64_t serial, Arrival arrival);
    // The tick `serial` will never reach the owner's thread.
    void Dropped(std::uint64_t serial);
    // After Ran or Dropped: the worker sleeps until woken (its last step was AwaitRun),
    // so whoever ended the tick has to wake it.
    bool WorkerAwaitsRun() const { return workerAwaitsRun_; }

private:
    bool OnItsWay() const;

    TickClock::duration handOverLead_;
    std::uint32_t interval_ = 1000;
    bool ticking_ = false;
    bool terminating_ = false;

    // Counts starts and ends of periods, so a tick can tell that its own has ended
    // however quickly a new one began.
    std::uint64_t period_ = 0;
    TickClock::time_point start_;
    std::uint32_t periodInterval_ = 0;

    // The grid the worker follows, and the period it belongs to.
    std::uint64_t gridPeriod_ = 0;
    TickClock::time_point gridStart_;
    TickClock::duration gridInterval_{};
    TickClock::time_point nextDue_;
    bool nextDueKnown_ = false;

    // The tick handed over last.
    Tick lastTick_;
    std::uint64_t lastTickPeriod_ = 0;
    bool lastTickArrived_ = false;
    std::uint64_t ranSerial_ = 0;
    // A tick's handler is running on the owner's thread.
    bool running_ = false;
    bool workerAwaitsRun_ = false;
    // The worker's last step was a sleep until the next hand-over, past the run of the
    // tick on its way.
    bool sleptThroughRun_ = false;
};

} // namespace timing
