// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/history/RemovalHistory.h"

#include <cstdint>

namespace trainer::history::test {

// The tick count the tests' histories count their instants from.
inline constexpr TickCount kStart = 5000;

// A removal as the trainer reports one: its landing, then the cure that removed it.
inline void Remove(RemovalHistory& history, std::uint32_t delay) {
    history.DotLanded(kStart + 1000);
    history.DotRemoved(kStart + 1000 + delay, delay);
}

} // namespace trainer::history::test
