// SPDX-License-Identifier: MIT
#include "timing/platform/DeadlineSleep.h"

#include <cstdint>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace timing {
namespace {

// The kernel's struct sched_attr: <linux/sched/types.h> clashes with glibc's <sched.h>,
// and glibc before 2.41 has no wrapper for the calls.
struct SchedAttr {
    std::uint32_t size;
    std::uint32_t schedPolicy;
    std::uint64_t schedFlags;
    std::int32_t schedNice;
    std::uint32_t schedPriority;
    std::uint64_t schedRuntime;
    std::uint64_t schedDeadline;
    std::uint64_t schedPeriod;
    std::uint32_t utilMin;
    std::uint32_t utilMax;
};

// Threads the caller creates later start with the default slice again.
constexpr std::uint64_t kResetOnFork = 0x01;

} // namespace

// Failures below only cost precision, so none of them is an error.

void PrepareDeadlineThread() {
    // A thread's timer slack (50 µs by default) lets the kernel defer its wake-ups to
    // batch them with others; 1 ns asks for the deadline itself.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
}

void RequestPromptWakeUps() {
    // A thread woken while busy threads hold both cores may otherwise wait until the
    // running one has used up its time slice, which the scheduler only notices at its
    // next tick: up to 4 ms at 250 Hz. Since Linux 6.12 a thread may ask for a shorter
    // slice (here 0.1 ms instead of about 1.4 ms), and a waking thread with a shorter
    // slice preempts the running one at once. Its share of the CPU stays what its
    // policy and nice value give it; older kernels ignore the request.
    thread_local bool requested = false;
    if (requested) {
        return;
    }
    requested = true;
    constexpr std::uint64_t sliceNanoseconds = 100'000;
    SchedAttr attr{};
    if (syscall(SYS_sched_getattr, 0, &attr, sizeof attr, 0U) != 0) {
        return;
    }
    attr.size = sizeof attr;
    attr.schedFlags = kResetOnFork;
    attr.schedRuntime = sliceNanoseconds;
    syscall(SYS_sched_setattr, 0, &attr, 0U);
}

void SleepUntil(std::condition_variable& wake, std::unique_lock<std::mutex>& lock,
                TickClock::time_point deadline) {
    // libstdc++ waits on steady_clock with an absolute CLOCK_MONOTONIC futex timeout, so
    // neither the sleep nor the grid drifts, and a notification ends it at once.
    wake.wait_until(lock, deadline);
}

} // namespace timing
