// SPDX-License-Identifier: MIT
#include "ThreadWakeups.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Sums the context switch counters in Linux's /proc, for the threads with a given name or for the
// calling thread alone. Both end in ContextSwitchesInStatus, which adds up the counter lines of
// one status file and gives 0 for a file it cannot open.
std::uint64_t ContextSwitchesInStatus(const std::filesystem::path& statusFile,
                                      bool voluntaryOnly = false) {
    std::ifstream status(statusFile);
    std::uint64_t total = 0;
    std::string line;
    while (std::getline(status, line)) {
        for (const std::string_view key :
             {"voluntary_ctxt_switches:", "nonvoluntary_ctxt_switches:"}) {
            if (voluntaryOnly && key.starts_with("non")) {
                continue;
            }
            // Matching at the start of the line keeps the voluntary key from also counting the
            // nonvoluntary line.
            if (line.starts_with(key)) {
                total += std::stoull(line.substr(key.size()));
            }
        }
    }
    return total;
}

} // namespace

std::uint64_t ContextSwitchesOfThreadsNamed(std::string_view name) {
    std::uint64_t total = 0;
    std::error_code error;
    // With an error code, a directory that cannot be opened gives an empty range, so the total is
    // 0 and nothing is thrown.
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream commFile(task.path() / "comm");
        std::string comm;
        if (std::getline(commFile, comm) && comm == name) {
            total += ContextSwitchesInStatus(task.path() / "status");
        }
    }
    return total;
}

std::uint64_t VoluntarySwitchesOfThisThread() {
    return ContextSwitchesInStatus("/proc/thread-self/status", true);
}
