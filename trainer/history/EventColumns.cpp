// SPDX-License-Identifier: MIT
#include "EventColumns.h"

#include <algorithm>

namespace trainer::history {

namespace {

// Folds each event into one column at every level, so that wide columns need no recount when a
// chart is drawn. Add extends the levels, while LastRemoved and EarlyLanded later move an event
// already counted from one tally to another. All levels must change together, or charts of
// different widths would disagree. The lows and highs mean something only beside a count above
// zero, so the first value replaces them instead of being compared with the initial 0.
void AddRemoval(Column& column, std::uint32_t delayMs) {
    column.lowestDelay = column.removals == 0 ? delayMs : std::min(column.lowestDelay, delayMs);
    column.highestDelay = column.removals == 0 ? delayMs : std::max(column.highestDelay, delayMs);
    ++column.removals;
}

void AddTo(Column& column, const Event& event) {
    switch (event.kind) {
    case EventKind::Removed:
        AddRemoval(column, event.delayMs);
        break;
    case EventKind::TooEarly:
        ++column.tooEarly;
        break;
    case EventKind::NotRemoved:
        ++column.notRemoved;
        break;
    }
}

void AddEarly(Column& column, std::uint32_t earlyByMs) {
    column.leastEarly =
        column.earlyLanded == 0 ? earlyByMs : std::min(column.leastEarly, earlyByMs);
    column.mostEarly = column.earlyLanded == 0 ? earlyByMs : std::max(column.mostEarly, earlyByMs);
    ++column.earlyLanded;
}

Column Merged(const Column& a, const Column& b) {
    // A side without removals must not take part in the minimum, as its lowest delay of 0 would
    // win. The early cures are treated alike, and the plain tallies are added.
    Column merged = a.removals == 0 ? b : a;
    if (a.removals > 0 && b.removals > 0) {
        merged.removals = a.removals + b.removals;
        merged.lowestDelay = std::min(a.lowestDelay, b.lowestDelay);
        merged.highestDelay = std::max(a.highestDelay, b.highestDelay);
    }
    const Column& early = a.earlyLanded == 0 ? b : a;
    merged.earlyLanded = a.earlyLanded + b.earlyLanded;
    merged.leastEarly = early.leastEarly;
    merged.mostEarly = early.mostEarly;
    if (a.earlyLanded > 0 && b.earlyLanded > 0) {
        merged.leastEarly = std::min(a.leastEarly, b.leastEarly);
        merged.mostEarly = std::max(a.mostEarly, b.mostEarly);
    }
    merged.tooEarly = a.tooEarly + b.tooEarly;
    merged.notRemoved = a.notRemoved + b.notRemoved;
    return merged;
}

const std::vector<Column> kNoColumns;

} // namespace

void EventColumns::Add(const Event& event) {
    const std::size_t index = EventCount();
    if (levels_.empty()) {
        levels_.emplace_back();
    }
    for (std::size_t level = 0; level < levels_.size(); ++level) {
        std::vector<Column>& columns = levels_[level];
        // A level gets a new column once the event's index passes the ones it has. After five
        // events the levels hold 5, 3, 2 and 1 columns.
        if ((index >> level) == columns.size()) {
            columns.emplace_back();
        }
        AddTo(columns.back(), event);
    }
    // A run that outgrows the coarsest level's one column gets a level of wider columns,
    // whose first holds every event so far.
    if (const std::vector<Column>& coarsest = levels_.back(); coarsest.size() == 2) {
        levels_.push_back({Merged(coarsest[0], coarsest[1])});
    }
}

void EventColumns::LastRemoved(std::uint32_t delayMs) {
    for (std::vector<Column>& level : levels_) {
        Column& column = level.back();
        // The last event must have been counted as not removed, as this unsigned tally would wrap
        // below zero. Being the newest, it lies in the last column of each level.
        --column.notRemoved;
        AddRemoval(column, delayMs);
    }
}

void EventColumns::EarlyLanded(std::size_t index, std::uint32_t earlyByMs) {
    for (std::size_t level = 0; level < levels_.size(); ++level) {
        // Halving the index for each level finds the column: event 5 is in columns 5, 2, 1 and 0.
        // It must still be counted as too early.
        Column& column = levels_[level][index >> level];
        --column.tooEarly;
        AddEarly(column, earlyByMs);
    }
}

void EventColumns::Clear() {
    levels_.clear();
}

const std::vector<Column>& EventColumns::Level(std::size_t level) const {
    // The reference leads into the levels themselves, so it should not be kept across a later Add
    // or Clear.
    return level < levels_.size() ? levels_[level] : kNoColumns;
}

} // namespace trainer::history
