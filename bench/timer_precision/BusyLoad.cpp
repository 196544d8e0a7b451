// SPDX-License-Identifier: MIT
#include "BusyLoad.h"

#include <algorithm>

BusyLoad::BusyLoad() {
    // hardware_concurrency may return 0 when the count is unknown; one thread still spins then.
    const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < cores; ++i) {
        spinners_.emplace_back([](std::stop_token stop) {
            // Destroying the jthread requests the stop that ends this loop, then joins.
            while (!stop.stop_requested()) {
            }
        });
    }
}
