// SPDX-License-Identifier: MIT
#include "ChildProcess.h"

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Starts a program with posix_spawnp under a changed copy of this process's environment and holds
// its pid until the exit is collected. WaitForExit polls for that exit and stores the code, and
// the stored code tells the destructor that nothing is left to kill. RunToEnd joins both steps for
// a helper expected to finish by itself.
extern char** environ;

namespace {

std::vector<std::string> MergedEnvironment(const std::map<std::string, std::string>& changes) {
    std::map<std::string, std::string> merged;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text(*entry);
        const auto equals = text.find('=');
        if (equals != std::string::npos) {
            merged[text.substr(0, equals)] = text.substr(equals + 1);
        }
    }
    // Applied after the inherited entries, so a name in both keeps one entry with the new value:
    // DISPLAY=:0 changed to :99 becomes DISPLAY=:99.
    for (const auto& [name, value] : changes) {
        merged[name] = value;
    }
    std::vector<std::string> result;
    for (const auto& [name, value] : merged) {
        result.push_back(name + "=" + value);
    }
    return result;
}

// The pointers lead into the strings themselves, so the vector must outlive them unchanged. The
// null at the end marks the end of the list for the spawn call.
std::vector<char*> PointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (auto& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const std::map<std::string, std::string>& environment) {
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envp = MergedEnvironment(environment);
    auto argvPointers = PointersTo(argv);
    auto envpPointers = PointersTo(envp);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int error = posix_spawnp(&pid_, program.c_str(), &actions, nullptr, argvPointers.data(),
                                   envpPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(error));
    }
}

ChildProcess::~ChildProcess() {
    // After the exit is collected the system may reuse the pid, so only an uncollected child is
    // killed; waitpid then clears its zombie.
    if (!exitCode_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!exitCode_) {
        int status = 0;
        // Checked before the deadline, so a time-out of 0 still looks once.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        } else if (std::chrono::steady_clock::now() >= deadline) {
            break;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return exitCode_;
}

bool RunToEnd(const std::string& program, const std::vector<std::string>& arguments,
              const std::map<std::string, std::string>& environment) {
    ChildProcess helper(program, arguments, environment);
    // After 30 s the result is empty, which is not equal to 0, and the destructor kills the
    // helper.
    return helper.WaitForExit(std::chrono::seconds(30)) == 0;
}
