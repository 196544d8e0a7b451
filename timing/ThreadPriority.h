// SPDX-License-Identifier: MIT
#pragma once

namespace timing {

// The priority of a timer's worker thread, from the lowest to the highest the
// operating system offers an ordinary program.
enum class ThreadPriority { Idle, Lowest, Lower, Normal, Higher, Highest, TimeCritical };

} // namespace timing
