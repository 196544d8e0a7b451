// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>

// The CPU time the calling thread has used so far, in user and kernel mode together.
// Some systems count it in scheduler ticks (10 ms or more), so it suits spans of many
// of those.
std::chrono::nanoseconds ThreadCpuTime();
