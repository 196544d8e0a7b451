// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

// One run of the precision timer beside the platform's standard timer at the same
// period, in one event loop on the UI thread.
struct Comparison {
    // The standard timer's name, as the table shows it.
    std::string referenceName;
    // Each tick's lateness in ms, as seen in the handler on the UI thread.
    std::vector<double> precisionLatenessMs;
    std::vector<double> referenceLatenessMs;
    // The UI thread's CPU time over the run, as a share of it.
    double uiCpuShare = 0;
    double runSeconds = 0;
    // Whether the precision timer has a thread of its own (its wake-ups are not counted).
    bool timerThread = true;
};

// Runs both timers until each has `ticks` ticks, `periodMs` apart, with every core
// kept busy meanwhile when `load` is set.
Comparison RunComparison(int argc, char** argv, int periodMs, std::size_t ticks, bool load);
