// SPDX-License-Identifier: MIT
#include "LatenessStats.h"

#include <algorithm>
#include <cmath>

namespace {

double NearestRank(const std::vector<double>& sorted, double percent) {
    // Ranks count from 1: for 10 values, p99 gives ceil(9.9) = 10, index 9.
    const auto rank =
        static_cast<std::size_t>(std::ceil(percent / 100.0 * static_cast<double>(sorted.size())));
    // An empty vector would break the clamp, whose upper bound would fall below 1.
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

} // namespace

LatenessStats Summarize(const std::vector<double>& latenessMs) {
    std::vector<double> sorted = latenessMs;
    std::sort(sorted.begin(), sorted.end());
    // Drift reads the unsorted input, since sorting loses the tick order.
    return {NearestRank(sorted, 50), NearestRank(sorted, 90), NearestRank(sorted, 99),
            sorted.back(), latenessMs.back()};
}
