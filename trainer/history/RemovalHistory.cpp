// SPDX-License-Identifier: MIT
#include "RemovalHistory.h"

namespace trainer::history {

RemovalHistory::RemovalHistory(TickCount programStart) : programStart_(programStart) {}

void RemovalHistory::DotLanded(TickCount at) {
    const std::uint32_t landing = SinceStart(at);
    // The early cures came during the cast that lands now, so before it, in their order.
    for (const std::size_t index : awaitingLanding_) {
        Event& cure = events_[index];
        const std::uint32_t earlyBy = landing - cure.sinceStartMs;
        cure.earlyByMs = earlyBy;
        columns_.EarlyLanded(index, earlyBy);
        attempts_.Add(-std::int64_t{earlyBy});
        ++earlyCounts_[earlyBy];
    }
    awaitingLanding_.clear();
    ++notRemoved_;
    Add({EventKind::NotRemoved, landing, 0});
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
    attempts_.Add(delayMs);
    Changed();
}

void RemovalHistory::CureTooEarly(TickCount at) {
    ++tooEarly_;
    awaitingLanding_.push_back(events_.size());
    Add({EventKind::TooEarly, SinceStart(at), 0});
    Changed();
}

void RemovalHistory::StatisticsReset() {
    events_.clear();
    delays_.Clear();
    columns_.Clear();
    delayCounts_.clear();
    attempts_.Clear();
    earlyCounts_.clear();
    awaitingLanding_.clear();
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
