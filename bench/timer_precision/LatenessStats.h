// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

// A summary of per-tick lateness, in milliseconds.
struct LatenessStats {
    double p50 = 0;
    double p90 = 0;
    double p99 = 0;
    double max = 0;
    // The last tick's lateness: how far the run as a whole has slid off its grid.
    double drift = 0;
};

// Percentiles by nearest rank. `latenessMs` must not be empty.
LatenessStats Summarize(const std::vector<double>& latenessMs);
