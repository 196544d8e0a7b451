// SPDX-License-Identifier: MIT
#include "RemovalHistory.h"

namespace trainer::history {

RemovalHistory::RemovalHistory(TickCount programStart) : programStart_(programStart) {}

void RemovalHistory::DotLanded(TickCount at) {
    ++notRemoved_;
    Add({EventKind::NotRemoved, SinceStart(at), 0});
    landingOpen_ = true;
    Changed();
}

void RemovalHistory::DotRemoved(TickCount at, std::uint32_t delayMs) {
    const Event removal{EventKind::Removed, SinceStart(at), delayMs};
    if (landingOpen_) {
        // The landing the trainer removed is the last event: nothing else is judged
        // between a landing and the next cast's start.
        --notRemoved_;
        events_.back() = removal;
        columns_.LastRemoved(delayMs);
    } else {
        events_.push_back(removal);
        columns_.Add(removal);
    }
    landingOpen_ = false;
    delays_.Add(delayMs);
    ++delayCounts_[delayMs];
    Changed();
}

void RemovalHistory::CureTooEarly(TickCount at) {
    ++tooEarly_;
    Add({EventKind::TooEarly, SinceStart(at), 0});
    Changed();
}

void RemovalHistory::StatisticsReset() {
    events_.clear();
    delays_.Clear();
    columns_.Clear();
    delayCounts_.clear();
    tooEarly_ = 0;
    notRemoved_ = 0;
    landingOpen_ = false;
    Changed();
}

void RemovalHistory::Add(const Event& event) {
    events_.push_back(event);
    columns_.Add(event);
    landingOpen_ = false;
}

void RemovalHistory::Changed() const {
    if (onChange_) {
        onChange_();
    }
}

} // namespace trainer::history
