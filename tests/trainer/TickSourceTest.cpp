// SPDX-License-Identifier: MIT
#include "trainer/TickCount.h"

#include <chrono>
#include <cstdint>
#include <gtest/gtest.h>

namespace trainer {
namespace {

TickCount SteadyMilliseconds() {
    return static_cast<TickCount>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                      std::chrono::steady_clock::now().time_since_epoch())
                                      .count());
}

// The source reads the monotonic clock's milliseconds, low 32 bits. Differences are taken
// in unsigned arithmetic, so the check holds across a wrap; the bound is generous.
TEST(SteadyTickSource, ReadsTheMonotonicClockInMilliseconds) {
    SteadyTickSource source;
    const TickCount before = SteadyMilliseconds();
    const TickCount read = source.Now();
    const TickCount after = SteadyMilliseconds();
    EXPECT_LE(static_cast<TickCount>(read - before), static_cast<TickCount>(after - before));
    EXPECT_LT(static_cast<TickCount>(after - before), 1000u);
}

} // namespace
} // namespace trainer
