// SPDX-License-Identifier: MIT
#pragma once

#include <thread>
#include <vector>

// One thread per core spinning flat out for as long as this object lives, so the
// timers have to win their CPU from ordinary busy work.
class BusyLoad {
public:
    BusyLoad();

    std::size_t Threads() const { return spinners_.size(); }

private:
    std::vector<std::jthread> spinners_;
};
