// SPDX-License-Identifier: MIT
#include "TestEventLoop.h"
#include "TickLog.h"
#include "timing/PrecisionTimer.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>

namespace {

using namespace std::chrono_literals;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers map their own memory as they go and die when the cap below stops them.
constexpr bool kAddressSpaceCanBeCapped = false;
#else
constexpr bool kAddressSpaceCanBeCapped = true;
#endif

rlim_t MappedBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmSize:", 0) == 0) {
            return static_cast<rlim_t>(std::stoull(line.substr(7))) * 1024;
        }
    }
    return 0;
}

// While it lives, no new thread can be created: the address space is capped just above
// what the process maps now, too little for a thread's stack but enough for the event
// loop's small allocations.
class ThreadCreationBlocked {
public:
    ThreadCreationBlocked() {
        const rlim_t mapped = MappedBytes();
        // Without the current size a cap would starve the process itself.
        if (mapped == 0 || getrlimit(RLIMIT_AS, &saved_) != 0) {
            return;
        }
        rlimit capped = saved_;
        capped.rlim_cur = mapped + 1024 * 1024;
        blocked_ = setrlimit(RLIMIT_AS, &capped) == 0;
    }
    ~ThreadCreationBlocked() {
        if (blocked_) {
            setrlimit(RLIMIT_AS, &saved_);
        }
    }

    ThreadCreationBlocked(const ThreadCreationBlocked&) = delete;
    ThreadCreationBlocked& operator=(const ThreadCreationBlocked&) = delete;

    bool Blocked() const { return blocked_; }

private:
    rlimit saved_{};
    bool blocked_ = false;
};

TEST(PrecisionTimerStart, TriesAgainToCreateAThreadThatCouldNotBeCreated) {
    if (!kAddressSpaceCanBeCapped) {
        GTEST_SKIP() << "a sanitized process cannot run with its address space capped";
    }
    TestEventLoop loop;
    timing::PrecisionTimer timer(loop);
    TickLog log;
    log.times.reserve(64);
    log.dues.reserve(64);
    log.Attach(timer);
    timer.SetInterval(20);
    {
        const ThreadCreationBlocked blocked;
        if (!blocked.Blocked()) {
            GTEST_SKIP() << "the address space could not be capped";
        }
        timer.SetEnabled(true);
        // Long enough for several failed tries, so the pause between them has grown.
        loop.RunFor(150ms);
    }
    if (!log.times.empty()) {
        GTEST_SKIP() << "a thread was created despite the cap (glibc reused a cached stack)";
    }
    EXPECT_TRUE(loop.RunUntil([&] { return !log.times.empty(); }, 5s))
        << "no tick came after threads could be created again";
}

} // namespace
