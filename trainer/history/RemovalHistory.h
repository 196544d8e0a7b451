// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/JudgementObserver.h"
#include "trainer/TickCount.h"
#include "trainer/history/AttemptFigures.h"
#include "trainer/history/DelayFigures.h"
#include "trainer/history/EventColumns.h"
#include "trainer/history/HistoryEvent.h"

#include <cstddef>
#include <functional>
#include <map>
#include <vector>

namespace trainer::history {

// This run's events, from the trainer's judgements, and everything the history window
// shows of them, kept up to date one event at a time. A reset of the statistics empties
// it. Its counts agree with the statistics list's: a landing is a DoT not removed from
// the moment it lands until a cure removes it.
class RemovalHistory final : public JudgementObserver {
public:
    // `programStart`: the tick count the events' instants are counted from.
    explicit RemovalHistory(TickCount programStart);

    void DotLanded(TickCount at) override;
    void DotRemoved(TickCount at, std::uint32_t delayMs) override;
    void CureTooEarly(TickCount at) override;
    void StatisticsReset() override;

    const std::vector<Event>& Events() const { return events_; }
    const DelayFigures& Delays() const { return delays_; }
    std::size_t TooEarlyCount() const { return tooEarly_; }
    // The early cures whose landing has not come yet: they have no offset so far.
    std::size_t EarlyAwaitingLanding() const { return awaitingLanding_.size(); }
    // The removals and the early cures whose landing came, each at its offset.
    const AttemptFigures& Attempts() const { return attempts_; }
    // How many landed early cures came each so many ms early, in that order.
    const std::map<std::uint32_t, std::uint32_t>& EarlyCounts() const { return earlyCounts_; }
    std::size_t NotRemovedCount() const { return notRemoved_; }
    const EventColumns& Columns() const { return columns_; }
    // How many removals took each delay, in the order of the delays.
    const std::map<std::uint32_t, std::uint32_t>& DelayCounts() const { return delayCounts_; }

    // Called after every change, for a view to show it.
    void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

private:
    void Add(const Event& event);
    std::uint32_t SinceStart(TickCount at) const { return at - programStart_; }
    void Changed() const;

    TickCount programStart_;
    std::vector<Event> events_;
    DelayFigures delays_;
    EventColumns columns_;
    std::map<std::uint32_t, std::uint32_t> delayCounts_;
    AttemptFigures attempts_;
    std::map<std::uint32_t, std::uint32_t> earlyCounts_;
    // The events of this cast's early cures, which the next landing gives their offset.
    std::vector<std::size_t> awaitingLanding_;
    std::size_t tooEarly_ = 0;
    std::size_t notRemoved_ = 0;
    // The last event is a landing a cure may still remove.
    bool landingOpen_ = false;
    std::function<void()> onChange_;
};

} // namespace trainer::history
