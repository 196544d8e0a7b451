// SPDX-License-Identifier: MIT
#pragma once

#include <cstdlib>
#include <random>

// A fresh seed for every run of a real-time stress test, unless `variable` names one in
// the environment to repeat a run that failed.
inline unsigned SeedOfThisRun(const char* variable) {
    if (const char* seed = std::getenv(variable)) {
        return static_cast<unsigned>(std::strtoul(seed, nullptr, 10));
    }
    return std::random_device{}();
}
