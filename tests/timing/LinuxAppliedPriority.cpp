// SPDX-License-Identifier: MIT
#include "AppliedPriority.h"

#include <filesystem>
#include <fstream>
#include <sched.h>
#include <string>
#include <sys/types.h>

std::optional<int> AppliedPriorityOfThreadNamed(std::string_view name) {
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream commFile(task.path() / "comm");
        std::string comm;
        if (std::getline(commFile, comm) && comm == name) {
            const auto tid = static_cast<pid_t>(std::stol(task.path().filename().string()));
            const int policy = sched_getscheduler(tid);
            if (policy >= 0) {
                // Without the flag the timer adds so that threads forked later start
                // afresh: it is no policy.
                return policy & ~SCHED_RESET_ON_FORK;
            }
        }
    }
    return std::nullopt;
}
