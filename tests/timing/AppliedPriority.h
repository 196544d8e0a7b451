// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

// What the operating system applies to this process's thread named `name`, read from
// the system rather than from the timer: on Linux its scheduling policy
// (sched_getscheduler: SCHED_OTHER, SCHED_IDLE…), on Windows its priority level
// (GetThreadPriority). Empty while no such thread runs.
std::optional<int> AppliedPriorityOfThreadNamed(std::string_view name);
