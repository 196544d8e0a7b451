// SPDX-License-Identifier: MIT
#pragma once

#include "timing/ThreadPriority.h"
#include "timing/TickClock.h"

#include <memory>
#include <mutex>

// The operating system's part of the timer: how its worker sleeps until a deadline and
// is woken early, and how its threads ask to be run promptly. Each OS has one file
// that implements this header (platform/<OS>DeadlineSleep.cpp); timing/CMakeLists.txt
// picks it. Failures here only cost precision, so none of them is an error.
namespace timing {

// The worker's sleep, and its one wake-up call. The worker sleeps with the timer's lock
// released and holds it again on return; anyone may wake it, with or without the lock.
// Either sleep may end early for no reason: the worker checks its state and sleeps
// again.
class DeadlineSleep {
public:
    DeadlineSleep();
    ~DeadlineSleep();

    DeadlineSleep(const DeadlineSleep&) = delete;
    DeadlineSleep& operator=(const DeadlineSleep&) = delete;

    // On the worker: sleeps until `deadline` or until woken.
    void SleepUntil(std::unique_lock<std::mutex>& lock, TickClock::time_point deadline);
    // On the worker: sleeps until woken, with no time-out, so a stopped timer's thread
    // costs no wake-up at all.
    void SleepUntilWoken(std::unique_lock<std::mutex>& lock);
    // Ends the worker's sleep, or its next one if it is not asleep.
    void Wake();

    // On the worker, around each period: what the OS needs for prompt, precise
    // wake-ups while ticks are due, and gives back while none are.
    void EnterPeriod();
    void LeavePeriod();

private:
    struct Native;
    std::unique_ptr<Native> native_;
};

// On the thread the ticks are handed to: waits out what is left until a tick is due,
// a fraction of a millisecond, as precisely as the worker's sleep. Returns no earlier
// than `due` on the grid's clock.
void SleepUntilDue(TickClock::time_point due);

// On the worker, once: names the thread, so tools (and the timer's tests) can find it.
void NameWorkerThread(const char* name);

// On the worker: runs it at `priority`.
void SetWorkerPriority(ThreadPriority priority);

// Asks the OS to run the calling thread as soon as it wakes, even while busy threads
// hold every core, without giving it a larger share of the CPU. Called by the thread
// the ticks are handed to when it switches a timer on; only its first call does
// anything.
void RequestPromptWakeUps();

} // namespace timing
