// SPDX-License-Identifier: MIT
#include "timing/platform/DeadlineSleep.h"

#include <sys/prctl.h>

namespace timing {

void PrepareDeadlineThread() {
    // A thread's timer slack (50 µs by default) lets the kernel defer its wake-ups to
    // batch them with others; 1 ns asks for the deadline itself. Failure only costs
    // precision, so it is not an error.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
}

void SleepUntil(std::condition_variable& wake, std::unique_lock<std::mutex>& lock,
                TickClock::time_point deadline) {
    // libstdc++ waits on steady_clock with an absolute CLOCK_MONOTONIC futex timeout, so
    // neither the sleep nor the grid drifts, and a notification ends it at once.
    wake.wait_until(lock, deadline);
}

} // namespace timing
