// SPDX-License-Identifier: MIT
#include "DelayFigures.h"

#include <algorithm>
#include <cmath>

namespace trainer::history {

// Keeps the removals' figures current as each delay arrives, so that reading them needs no pass
// over the delays. Add tests for the first delay before extending the prefix sums, since Count is
// derived from them, and updates the mean after, when Count includes the new delay. Median relies
// on the heap sizes Add leaves: equal, or one more in the lower.
void DelayFigures::Add(std::uint32_t delayMs) {
    best_ = Count() == 0 ? delayMs : std::min(best_, delayMs);
    worst_ = std::max(worst_, delayMs);
    prefix_.push_back(prefix_.back() + delayMs);

    const double delay = delayMs;
    const double before = mean_;
    mean_ += (delay - before) / static_cast<double>(Count());
    squares_ += (delay - before) * (delay - mean_);

    if (lower_.empty() || delayMs <= lower_.top()) {
        lower_.push(delayMs);
    } else {
        upper_.push(delayMs);
    }
    // The lower half holds the middle delay of an odd count.
    if (lower_.size() > upper_.size() + 1) {
        upper_.push(lower_.top());
        lower_.pop();
    } else if (upper_.size() > lower_.size()) {
        lower_.push(upper_.top());
        upper_.pop();
    }
}

void DelayFigures::Clear() {
    *this = DelayFigures();
}

double DelayFigures::Median() const {
    if (lower_.size() > upper_.size()) {
        return lower_.top();
    }
    return (static_cast<double>(lower_.top()) + static_cast<double>(upper_.top())) / 2.0;
}

double DelayFigures::Spread() const {
    return std::sqrt(std::max(0.0, squares_) / static_cast<double>(Count()));
}

double DelayFigures::MeanOfLast(std::size_t window, std::size_t count) const {
    // With a window of 10, a count of 25 subtracts prefix 15 from prefix 25; a count of 4 averages
    // all four.
    const std::size_t first = count > window ? count - window : 0;
    return static_cast<double>(prefix_[count] - prefix_[first]) /
           static_cast<double>(count - first);
}

} // namespace trainer::history
