// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <queue>
#include <vector>

namespace trainer::history {

// Every attempt whose distance from its landing is known, in the order the cures came:
// a removal at its delay (0 or more), an early cure at minus how early it was. Adding one
// costs O(log n) (the median's two heaps); every figure reads in O(1).
class AttemptFigures {
public:
    void Add(std::int64_t offsetMs);
    void Clear();

    std::size_t Count() const { return offsets_.size(); }
    const std::vector<std::int64_t>& Offsets() const { return offsets_; }
    std::size_t EarlyCount() const { return early_; }
    // The figures below need at least one attempt.
    double Mean() const;
    // Of an even count, the mean of the two middle offsets.
    double Median() const;
    // The standard deviation of the offsets themselves, as the removals' spread is.
    double Spread() const;
    // The early cures among the attempts, in per cent.
    double EarlyShare() const;

private:
    std::vector<std::int64_t> offsets_;
    std::priority_queue<std::int64_t> lower_; // the smaller half, its largest on top
    std::priority_queue<std::int64_t, std::vector<std::int64_t>, std::greater<>> upper_;
    std::int64_t total_ = 0;
    double mean_ = 0.0;
    double squares_ = 0.0;
    std::size_t early_ = 0;
};

// The median and the population standard deviation of a few offsets (at least one).
double MedianOf(std::vector<std::int64_t> offsets);
double SpreadOf(const std::vector<std::int64_t>& offsets);

} // namespace trainer::history
