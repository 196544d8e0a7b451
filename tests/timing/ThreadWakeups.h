// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

// How often the kernel has switched this process's threads named `name` off a CPU so
// far (voluntary and forced switches together): a sleeping thread that never wakes adds
// nothing. Read from /proc/self/task, so Linux only; 0 when no such thread runs.
std::uint64_t ContextSwitchesOfThreadsNamed(std::string_view name);

// How often the calling thread has given up its CPU to wait (its voluntary switches) so
// far: each of its sleeps, without the preemptions a busy machine adds.
std::uint64_t VoluntarySwitchesOfThisThread();
