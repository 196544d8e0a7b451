// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <queue>
#include <vector>

namespace trainer::history {

// The removals' delays and what follows from them, kept up to date one delay at a time:
// adding one costs O(log n) (the median's two heaps) and every figure is O(1) to read, so
// the ten-thousandth removal is as cheap to show as the first.
class DelayFigures {
public:
    void Add(std::uint32_t delayMs);
    void Clear();

    std::size_t Count() const { return prefix_.size() - 1; }
    // The i-th delay added (from 0).
    std::uint32_t Delay(std::size_t index) const {
        return static_cast<std::uint32_t>(prefix_[index + 1] - prefix_[index]);
    }
    std::uint64_t Total() const { return prefix_.back(); }
    // The figures below need at least one delay.
    std::uint32_t Best() const { return best_; }
    std::uint32_t Worst() const { return worst_; }
    // The total over the count, one division of two integers: exact when it is whole.
    double Mean() const { return static_cast<double>(Total()) / static_cast<double>(Count()); }
    // Of an even count, the mean of the two middle delays.
    double Median() const;
    // The standard deviation of the delays themselves (not an estimate of a wider
    // population's): 0 for a single removal.
    double Spread() const;
    // The mean of the last `window` delays among the first `count` added (fewer when
    // there are fewer); `count` at least 1.
    double MeanOfLast(std::size_t window, std::size_t count) const;

private:
    // prefix_[i] is the sum of the first i delays; its differences are the delays.
    std::vector<std::uint64_t> prefix_{0};
    std::priority_queue<std::uint32_t> lower_; // the smaller half, its largest on top
    std::priority_queue<std::uint32_t, std::vector<std::uint32_t>, std::greater<>> upper_;
    // Welford's running mean and sum of squared deviations: no sum of squares to
    // overflow, and no cancellation when the delays are large and close together.
    double mean_ = 0.0;
    double squares_ = 0.0;
    std::uint32_t best_ = 0;
    std::uint32_t worst_ = 0;
};

} // namespace trainer::history
