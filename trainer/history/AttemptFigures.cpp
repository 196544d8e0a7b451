// SPDX-License-Identifier: MIT
#include "AttemptFigures.h"

#include <algorithm>
#include <cmath>

namespace trainer::history {

// Keeps running figures of the attempts' offsets, so that mean, median, spread and early share
// need no pass over the list. Add updates them all together; the free functions work out median
// and spread afresh for any list, such as a recent stretch.
void AttemptFigures::Add(std::int64_t offsetMs) {
    offsets_.push_back(offsetMs);
    total_ += offsetMs;
    if (offsetMs < 0) {
        ++early_;
    }
    const double offset = static_cast<double>(offsetMs);
    const double before = mean_;
    mean_ += (offset - before) / static_cast<double>(Count());
    // One factor uses the mean before this offset, the other the mean after it: 10 then 20 adds 10
    // * 5 = 50, a spread of 5.
    squares_ += (offset - before) * (offset - mean_);

    if (lower_.empty() || offsetMs <= lower_.top()) {
        lower_.push(offsetMs);
    } else {
        upper_.push(offsetMs);
    }
    // Keeps lower_ equal to upper_ in size or one larger, which Median relies on. Adding 5, 1, 9
    // moves 5 up, then back down, leaving 5 on top of lower_ as the median.
    if (lower_.size() > upper_.size() + 1) {
        upper_.push(lower_.top());
        lower_.pop();
    } else if (upper_.size() > lower_.size()) {
        lower_.push(upper_.top());
        upper_.pop();
    }
}

void AttemptFigures::Clear() {
    *this = AttemptFigures();
}

double AttemptFigures::Mean() const {
    return static_cast<double>(total_) / static_cast<double>(Count());
}

// Needs at least one attempt, as lower_ must have a top.
double AttemptFigures::Median() const {
    if (lower_.size() > upper_.size()) {
        return static_cast<double>(lower_.top());
    }
    return (static_cast<double>(lower_.top()) + static_cast<double>(upper_.top())) / 2.0;
}

double AttemptFigures::Spread() const {
    return std::sqrt(std::max(0.0, squares_) / static_cast<double>(Count()));
}

double AttemptFigures::EarlyShare() const {
    return 100.0 * static_cast<double>(early_) / static_cast<double>(Count());
}

// Takes its own copy because sorting would lose the order of the attempts; the list must not be
// empty.
double MedianOf(std::vector<std::int64_t> offsets) {
    std::sort(offsets.begin(), offsets.end());
    const std::size_t half = offsets.size() / 2;
    if (offsets.size() % 2 == 1) {
        return static_cast<double>(offsets[half]);
    }
    return (static_cast<double>(offsets[half - 1]) + static_cast<double>(offsets[half])) / 2.0;
}

double SpreadOf(const std::vector<std::int64_t>& offsets) {
    double mean = 0.0;
    double squares = 0.0;
    double count = 0.0;
    for (const std::int64_t offsetMs : offsets) {
        const double offset = static_cast<double>(offsetMs);
        count += 1.0;
        const double before = mean;
        mean += (offset - before) / count;
        squares += (offset - before) * (offset - mean);
    }
    return std::sqrt(std::max(0.0, squares) / count);
}

} // namespace trainer::history
