// SPDX-License-Identifier: MIT
#include "support/FakeTimer.h"

#include "support/Scheduler.h"

#include <utility>

namespace trainer::sim {

FakeTimer::FakeTimer(Scheduler& scheduler, std::string name)
    : scheduler_(scheduler), name_(std::move(name)) {
    scheduler_.Register(*this);
}

FakeTimer::~FakeTimer() {
    scheduler_.Unregister(*this);
}

void FakeTimer::SetEnabled(bool on) {
    if (on == enabled_) {
        return;
    }
    enabled_ = on;
    if (enabled_) {
        StartPeriod();
    }
}

void FakeTimer::SetInterval(std::uint32_t milliseconds) {
    if (milliseconds == interval_) {
        return;
    }
    interval_ = milliseconds;
    if (enabled_) {
        StartPeriod();
    }
}

std::optional<std::uint64_t> FakeTimer::NextTick() const {
    if (!enabled_ || interval_ == 0) {
        return std::nullopt;
    }
    return due_;
}

void FakeTimer::StartPeriod() {
    due_ = scheduler_.Now() + interval_;
}

void FakeTimer::Fire() {
    // The next period is counted before the handler runs, so a handler that switches
    // the timer or changes its interval has the last word.
    due_ += interval_;
    ++ticks_;
    if (onTick_) {
        onTick_();
    }
}

} // namespace trainer::sim
