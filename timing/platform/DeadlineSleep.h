// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

// The operating system's part of the timer: its clock and its sleep until a deadline.
// Each OS has one file that implements this header; timing/CMakeLists.txt picks it.
namespace timing {

// The clock of the tick grid: monotonic, never set back, unaffected by clock changes.
using TickClock = std::chrono::steady_clock;

// Asks the OS to end the calling thread's deadline sleeps as close to the deadline as it
// can. Called once by the thread that keeps the grid.
void PrepareDeadlineThread();

// Asks the OS to run the calling thread as soon as it wakes, even while busy threads hold
// every core, without giving it a larger share of the CPU. Called by the thread that
// keeps the grid and by the thread the ticks are handed to; only a thread's first call
// does anything.
void RequestPromptWakeUps();

// Sleeps until `deadline` or until `wake` is notified, whichever comes first; `lock`
// (held on entry and on return) is released while asleep. May return early for no
// reason: callers check their state and sleep again.
void SleepUntil(std::condition_variable& wake, std::unique_lock<std::mutex>& lock,
                TickClock::time_point deadline);

} // namespace timing
