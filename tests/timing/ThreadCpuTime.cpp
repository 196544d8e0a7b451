// SPDX-License-Identifier: MIT
#include "ThreadCpuTime.h"

#include <cstdint>

#ifdef _WIN32
#include <windows.h>

// Adds up the calling thread's user and kernel time, from GetThreadTimes on Windows and from the
// thread's CPU clock elsewhere.
std::chrono::nanoseconds ThreadCpuTime() {
    FILETIME created{};
    FILETIME exited{};
    FILETIME kernel{};
    FILETIME user{};
    GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user);
    // A FILETIME counts units of 100 ns in two 32-bit halves: high 1 and low 0 make 2^32 units,
    // about 429.5 s.
    const auto hundredNanoseconds = [](const FILETIME& time) {
        return std::chrono::nanoseconds(
            100 * ((std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime));
    };
    return hundredNanoseconds(kernel) + hundredNanoseconds(user);
}

#else
#include <time.h>

std::chrono::nanoseconds ThreadCpuTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

#endif
