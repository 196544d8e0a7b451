// SPDX-License-Identifier: MIT
// Runs the precision timer and the platform's standard timer (a precise QTimer with
// Qt, a periodic waitable timer on Windows) side by side at 25 ms in one event loop and
// prints how late their ticks reach the handler, then how often the stopped timer's
// thread wakes. `--load` keeps every core busy meanwhile. The last line is JSON.
#include "Comparison.h"
#include "LatenessStats.h"

#include <cstdio>
#include <string_view>

namespace {

constexpr int kPeriodMs = 25;
constexpr std::size_t kTicks = 400;

void PrintRow(const char* name, const LatenessStats& s) {
    std::printf("%-22s %8.3f %8.3f %8.3f %8.3f %8.3f\n", name, s.p50, s.p90, s.p99, s.max, s.drift);
}

} // namespace

int main(int argc, char** argv) {
    bool load = false;
    for (int i = 1; i < argc; ++i) {
        load = load || std::string_view(argv[i]) == "--load";
    }
    const Comparison run = RunComparison(argc, argv, kPeriodMs, kTicks, load);
    const LatenessStats p = Summarize(run.precisionLatenessMs);
    const LatenessStats q = Summarize(run.referenceLatenessMs);

    std::printf("Tick lateness at %d ms, %zu ticks each, %s\n", kPeriodMs, kTicks,
                load ? "every core kept busy (--load)" : "idle machine");
    std::printf("(ms after start + k x period, as seen in the handler on the UI thread;\n"
                " drift = the last tick's lateness)\n\n");
    std::printf("%-22s %8s %8s %8s %8s %8s\n", "timer", "p50", "p90", "p99", "max", "drift");
    PrintRow("PrecisionTimer", p);
    PrintRow(run.referenceName.c_str(), q);
    std::printf("\nUI thread busy %.1f %% of the run (both timers' handlers and the hand-over)\n",
                100.0 * run.uiCpuShare);
    std::printf("%s\n\n", run.timerThread
                              ? "Timer thread: its wake-ups are not counted on this platform"
                              : "Timer thread: none (the kernel wakes the UI thread at each tick)");

    // The qtimer_ keys hold the standard timer's figures, whichever it is.
    std::printf("{\"load\": %s, \"ticks\": %zu, \"precision_p50_ms\": %.3f, "
                "\"precision_p99_ms\": %.3f, \"precision_max_ms\": %.3f, "
                "\"precision_drift_ms\": %.3f, \"qtimer_p50_ms\": %.3f, \"qtimer_p99_ms\": %.3f, "
                "\"qtimer_max_ms\": %.3f, \"qtimer_drift_ms\": %.3f, \"reference\": \"%s\"}\n",
                load ? "true" : "false", kTicks, p.p50, p.p99, p.max, p.drift, q.p50, q.p99, q.max,
                q.drift, run.referenceName.c_str());
    return 0;
}
