// SPDX-License-Identifier: MIT
#include "support/Scheduler.h"

#include "support/FakeTimer.h"

#include <algorithm>

namespace trainer::sim {

// Steps simulated time from one due tick to the next: FireNext picks the earliest timer, moves the
// clock to its due time and only then fires it, so a handler reads its own tick's time. The timers
// are asked again after each tick, so one that a handler starts, stops or changes counts at once.
void Scheduler::RunUntil(std::uint64_t ms) {
    while (FireNext(ms)) {
    }
    clock_.AdvanceTo(ms);
}

bool Scheduler::AdvanceUntil(const std::function<bool()>& done, std::uint64_t limitMs) {
    const std::uint64_t limit = Now() + limitMs;
    while (!done()) {
        if (!FireNext(limit)) {
            clock_.AdvanceTo(limit);
            // Asked once more because the move to the limit may itself make the condition true.
            return done();
        }
    }
    return true;
}

void Scheduler::Register(FakeTimer& timer) {
    timers_.push_back(&timer);
}

void Scheduler::Unregister(FakeTimer& timer) {
    std::erase(timers_, &timer);
}

FakeTimer* Scheduler::NextDue(std::uint64_t ms) const {
    FakeTimer* next = nullptr;
    for (FakeTimer* timer : timers_) {
        const auto due = timer->NextTick();
        // Strictly earlier only: a tie keeps the timer made first.
        if (due && *due <= ms && (next == nullptr || *due < *next->NextTick())) {
            next = timer;
        }
    }
    return next;
}

bool Scheduler::FireNext(std::uint64_t ms) {
    FakeTimer* timer = NextDue(ms);
    if (timer == nullptr) {
        return false;
    }
    clock_.AdvanceTo(*timer->NextTick());
    timer->Fire();
    return true;
}

} // namespace trainer::sim
