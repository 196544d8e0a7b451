// SPDX-License-Identifier: MIT
#include "ProcessProbe.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Reads a process's figures from the text files under /proc. SampleProcess adds up the run time
// and context switches of the threads alive at one moment, and UsageBetween turns two such samples
// into rates over the time between them. A file or field that cannot be read counts as 0, so a
// thread or process that has just ended raises no error here.
std::filesystem::path ProcDir(pid_t pid) {
    return std::filesystem::path("/proc") / std::to_string(pid);
}

// The value of a "Name:  value" line of a /proc status file, 0 when it is missing.
std::uint64_t StatusField(const std::filesystem::path& status, const std::string& name) {
    std::ifstream in(status);
    std::string line;
    while (std::getline(in, line)) {
        // Matching from the line's start with the colon keeps "voluntary_ctxt_switches" from
        // finding the "nonvoluntary_ctxt_switches" line. Reading the number skips the blanks and
        // stops before a unit such as kB.
        if (line.starts_with(name + ":")) {
            std::istringstream value(line.substr(name.size() + 1));
            std::uint64_t number = 0;
            value >> number;
            return number;
        }
    }
    return 0;
}

std::uint64_t FirstNumber(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::uint64_t number = 0;
    in >> number;
    return number;
}

// A thread's count in the earlier sample; 0 for a thread that started since.
std::uint64_t Earlier(const std::map<std::string, std::uint64_t>& counts, const std::string& name) {
    const auto found = counts.find(name);
    return found == counts.end() ? 0 : found->second;
}

} // namespace

ProcessSample SampleProcess(pid_t pid) {
    ProcessSample sample;
    sample.At = std::chrono::steady_clock::now();
    std::error_code error;
    // Given an error code, the iterator starts out empty when the process is gone, and the sample
    // keeps its zeros.
    for (const auto& task : std::filesystem::directory_iterator(ProcDir(pid) / "task", error)) {
        // schedstat's first field is the thread's run time in ns, finer than stat's ticks.
        const std::uint64_t cpu = FirstNumber(task.path() / "schedstat");
        sample.CpuNanoseconds += cpu;
        const std::uint64_t switches =
            StatusField(task.path() / "status", "voluntary_ctxt_switches") +
            StatusField(task.path() / "status", "nonvoluntary_ctxt_switches");
        sample.ContextSwitches += switches;
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        sample.SwitchesByThread[name] += switches;
        sample.CpuNanosecondsByThread[name] += cpu;
    }
    return sample;
}

Usage UsageBetween(const ProcessSample& from, const ProcessSample& to) {
    const double seconds = std::chrono::duration<double>(to.At - from.At).count();
    // Two samples without time between them give all zeros instead of a division by zero.
    if (seconds <= 0) {
        return {};
    }
    const auto cpu = static_cast<double>(to.CpuNanoseconds - from.CpuNanoseconds);
    const auto switches = static_cast<double>(to.ContextSwitches - from.ContextSwitches);
    // Nanoseconds to seconds, then to a share of the elapsed time: 50,000,000 ns over 5 s is 0.05
    // / 5 * 100 = 1 %. Several busy threads can together pass 100 %.
    Usage usage{cpu / 1e9 / seconds * 100.0, switches / seconds, {}, {}};
    for (const auto& [name, count] : to.SwitchesByThread) {
        usage.WakeupsPerSecondByThread[name] =
            static_cast<double>(count - Earlier(from.SwitchesByThread, name)) / seconds;
    }
    for (const auto& [name, nanoseconds] : to.CpuNanosecondsByThread) {
        usage.CpuPercentByThread[name] =
            static_cast<double>(nanoseconds - Earlier(from.CpuNanosecondsByThread, name)) / 1e9 /
            seconds * 100.0;
    }
    return usage;
}

// The kernel's peak never falls while the program runs, so a figure for an early phase must be
// read before the next phase begins.
std::uint64_t PeakResidentKib(pid_t pid) {
    return StatusField(ProcDir(pid) / "status", "VmHWM");
}

int ThreadCount(pid_t pid) {
    return static_cast<int>(StatusField(ProcDir(pid) / "status", "Threads"));
}
