// SPDX-License-Identifier: MIT
#pragma once

#include "HistoryEvent.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace trainer::history {

// What a run of consecutive events holds, as one column of the chart shows it.
struct Column {
    std::uint32_t removals = 0;
    std::uint32_t lowestDelay = 0; // of the removals, when there are any
    std::uint32_t highestDelay = 0;
    std::uint32_t tooEarly = 0; // early cures whose landing has not come yet
    std::uint32_t notRemoved = 0;
    // The early cures whose landing came, and how early the least and the most early of
    // them were, when there are any.
    std::uint32_t earlyLanded = 0;
    std::uint32_t leastEarly = 0;
    std::uint32_t mostEarly = 0;
    bool operator==(const Column&) const = default;
};

// The events in columns of 1, 2, 4, 8… events, every size kept up to date as events
// come, so that a chart of any width draws one column per few pixels, whatever the
// length of the run: an event costs O(log n), a chart O(its width).
class EventColumns {
public:
    void Add(const Event& event);
    // The last event, a landing not removed, has been removed after all.
    void LastRemoved(std::uint32_t delayMs);
    // The early cure that is the event `index` (from 0) came `earlyByMs` before its landing.
    void EarlyLanded(std::size_t index, std::uint32_t earlyByMs);
    void Clear();

    std::size_t EventCount() const { return levels_.empty() ? 0 : levels_.front().size(); }
    // Columns of 2^level events each, the last one perhaps shorter. An empty list past
    // the coarsest level there is.
    const std::vector<Column>& Level(std::size_t level) const;
    std::size_t LevelCount() const { return levels_.size(); }

private:
    std::vector<std::vector<Column>> levels_;
};

} // namespace trainer::history
