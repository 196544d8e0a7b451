// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <functional>

// Serves the calling thread's events for `duration`, sleeping in the event loop in
// between (not in slices, which would delay ticks and bend the figures).
void RunEventLoopFor(std::chrono::milliseconds duration);

// Serves events until `done` holds or `timeout` passes; returns whether `done` held.
bool RunEventLoopUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout);
