// SPDX-License-Identifier: MIT
#include "timing/platform/DeadlineSleep.h"

#include <condition_variable>
#include <cstdint>
#include <pthread.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <thread>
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

bool GetSchedAttr(SchedAttr& attr) {
    attr = {};
    return syscall(SYS_sched_getattr, 0, &attr, sizeof attr, 0U) == 0;
}

void SetSchedAttr(SchedAttr& attr) {
    attr.size = sizeof attr;
    attr.schedFlags = kResetOnFork;
    syscall(SYS_sched_setattr, 0, &attr, 0U);
}

// A thread woken while busy threads hold both cores may otherwise wait until the
// running one has used up its time slice, which the scheduler only notices at its next
// tick: up to 4 ms at 250 Hz. Since Linux 6.12 a thread may ask for a shorter slice
// (here 0.1 ms instead of about 1.4 ms), and a waking thread with a shorter slice
// preempts the running one at once. Its share of the CPU stays what its policy and nice
// value give it; older kernels ignore the request.
void RequestShortSlice() {
    constexpr std::uint64_t sliceNanoseconds = 100'000;
    SchedAttr attr;
    if (GetSchedAttr(attr)) {
        attr.schedRuntime = sliceNanoseconds;
        SetSchedAttr(attr);
    }
}

} // namespace

struct DeadlineSleep::Native {
    std::condition_variable wake;
};

DeadlineSleep::DeadlineSleep() : native_(std::make_unique<Native>()) {}

DeadlineSleep::~DeadlineSleep() = default;

void DeadlineSleep::SleepUntil(std::unique_lock<std::mutex>& lock, TickClock::time_point deadline) {
    // libstdc++ waits on steady_clock with an absolute CLOCK_MONOTONIC futex timeout, so
    // neither the sleep nor the grid drifts, and a notification ends it at once.
    native_->wake.wait_until(lock, deadline);
}

void DeadlineSleep::SleepUntilWoken(std::unique_lock<std::mutex>& lock) {
    native_->wake.wait(lock);
}

void DeadlineSleep::Wake() {
    native_->wake.notify_one();
}

void DeadlineSleep::EnterPeriod() {
    thread_local bool prepared = false;
    if (prepared) {
        return;
    }
    prepared = true;
    // A thread's timer slack (50 µs by default) lets the kernel defer its wake-ups to
    // batch them with others; 1 ns asks for the deadline itself.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    RequestShortSlice();
}

void DeadlineSleep::LeavePeriod() {
    // The slack and the slice cost nothing while the thread sleeps with no time-out.
}

void SleepUntilDue(TickClock::time_point due) {
    // nanosleep measures on CLOCK_MONOTONIC, the grid's own clock, to the microsecond;
    // only a signal ends it early, and then it sleeps again.
    while (TickClock::now() < due) {
        std::this_thread::sleep_until(due);
    }
}

void NameWorkerThread(const char* name) {
    // At most 15 characters.
    pthread_setname_np(pthread_self(), name);
}

void SetWorkerPriority(ThreadPriority priority) {
    // As Qt does on Linux: ordinary threads (SCHED_OTHER) have one static priority, so
    // only the lowest level differs, running the thread when nothing else wants the CPU.
    // The attributes are changed in place, so a short slice asked for stays.
    SchedAttr attr;
    if (!GetSchedAttr(attr)) {
        return;
    }
    attr.schedPolicy = priority == ThreadPriority::Idle ? SCHED_IDLE : SCHED_OTHER;
    attr.schedPriority = 0;
    SetSchedAttr(attr);
}

void RequestPromptWakeUps() {
    thread_local bool requested = false;
    if (!requested) {
        requested = true;
        RequestShortSlice();
    }
}

} // namespace timing
