// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <sys/types.h>

// What /proc tells about a running process, read from outside it.
struct ProcessSample {
    std::chrono::steady_clock::time_point At;
    std::uint64_t CpuNanoseconds = 0;  // time its live threads spent on a CPU
    std::uint64_t ContextSwitches = 0; // voluntary + involuntary, all live threads
    // The same by thread name (threads of one name added up).
    std::map<std::string, std::uint64_t> SwitchesByThread;
    std::map<std::string, std::uint64_t> CpuNanosecondsByThread;
};

ProcessSample SampleProcess(pid_t pid);

struct Usage {
    double CpuPercent = 0;       // of one core
    double WakeupsPerSecond = 0; // context switches per second: each one ends a sleep or a slice
    std::map<std::string, double> WakeupsPerSecondByThread;
    std::map<std::string, double> CpuPercentByThread;
};

Usage UsageBetween(const ProcessSample& from, const ProcessSample& to);

// VmHWM: the most resident memory the process has had, in KiB.
std::uint64_t PeakResidentKib(pid_t pid);

int ThreadCount(pid_t pid);
