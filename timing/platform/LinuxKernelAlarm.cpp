// SPDX-License-Identifier: MIT
#include "timing/platform/KernelAlarm.h"

#include <cerrno>
#include <chrono>
#include <sys/timerfd.h>
#include <system_error>
#include <time.h>
#include <unistd.h>

namespace timing {
namespace {

void Arm(int fd, timespec at) {
    itimerspec deadline{};
    deadline.it_value = at;
    // One-shot: the timer sets each tick's instant itself, from the grid, so the kernel's
    // own period (which would queue expirations a busy thread missed) is not used.
    timerfd_settime(fd, TFD_TIMER_ABSTIME, &deadline, nullptr);
}

} // namespace

KernelAlarm::KernelAlarm() : fd_(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)) {
    if (fd_ < 0) {
        throw std::system_error(errno, std::generic_category(), "timerfd_create");
    }
}

KernelAlarm::~KernelAlarm() {
    close(fd_);
}

void KernelAlarm::Set(TickClock::time_point due) {
    // libstdc++'s steady_clock reads CLOCK_MONOTONIC: its count is the kernel's instant.
    const auto sinceBoot =
        std::chrono::duration_cast<std::chrono::nanoseconds>(due.time_since_epoch()).count();
    timespec at{};
    if (sinceBoot > 0) {
        at.tv_sec = static_cast<time_t>(sinceBoot / 1'000'000'000);
        at.tv_nsec = static_cast<long>(sinceBoot % 1'000'000'000);
    } else {
        // An instant of zero would disarm the timer instead of ringing at once.
        at.tv_nsec = 1;
    }
    Arm(fd_, at);
}

void KernelAlarm::Clear() {
    Arm(fd_, timespec{});
}

} // namespace timing
