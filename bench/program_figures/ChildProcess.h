// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// A program started by the benchmark, with its output thrown away and some of the
// environment replaced. Killed if it is still running when this object goes.
class ChildProcess {
public:
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                 const std::map<std::string, std::string>& environment);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Pid() const { return pid_; }
    // The exit code once the process has ended within the time-out (-1 if a signal ended
    // it), nothing if it is still running.
    std::optional<int> WaitForExit(std::chrono::milliseconds timeout);

private:
    pid_t pid_ = -1;
    std::optional<int> exitCode_;
};

// Runs a helper program to its end; true when it exited with 0.
bool RunToEnd(const std::string& program, const std::vector<std::string>& arguments,
              const std::map<std::string, std::string>& environment);
