// SPDX-License-Identifier: MIT
// What one event of the removal history costs as the run grows: the event itself, then
// everything the window redraws after it (the figures, the strip, the chart).
// Run: build/default/bench/history_cost

#include "trainer/history/ChartLayout.h"
#include "trainer/history/HistoryFigures.h"
#include "trainer/history/RemovalHistory.h"
#include "trainer/history/StripLayout.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

using trainer::history::RemovalHistory;
using Clock = std::chrono::steady_clock;

constexpr trainer::TickCount kStart = 1000;
constexpr int kFirstRuns = 301;
constexpr std::uint32_t kWindow = 100;
constexpr int kPasses = 5;
// A history window of 640 × 480 at 125 % scaling: the strip and the chart as wide as
// the window, with 16-pixel text.
constexpr trainer::history::Area kStrip{620, 120, 16, 9};
constexpr trainer::history::Area kChart{620, 240, 16, 9};

// A player's run: mostly removals from 40 to 400 ms, now and then an early cure or a
// landing left alone. Deterministic, so every run of the benchmark times the same work.
void Judge(RemovalHistory& history, std::uint32_t n) {
    const std::uint32_t mixed = n * 2654435761U;
    const trainer::TickCount at = kStart + n * 9025;
    if (mixed % 17 == 0) {
        history.CureTooEarly(at);
    } else if (mixed % 23 == 0) {
        history.DotLanded(at);
    } else {
        const std::uint32_t delay = 40 + (mixed >> 8) % 361;
        history.DotLanded(at);
        history.DotRemoved(at + delay, delay);
    }
}

double Microseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::micro>(duration).count();
}

double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2),
                     values.end());
    return values[values.size() / 2];
}

// Keeps the compiler from dropping work whose result nothing reads.
volatile std::size_t sink = 0;

// The events from `number` on, `window` of them, each timed where it comes in one run
// from the first event, so a vector's growth costs what it costs in the program; `passes`
// such runs. The median is what an event usually costs, the mean includes the rare event
// whose vector grows.
struct Samples {
    std::vector<double> event, figures, strip, chart;
};

Samples Time(std::uint32_t number, std::uint32_t window, int passes) {
    Samples samples;
    for (int pass = 0; pass < passes; ++pass) {
        RemovalHistory history(kStart);
        for (std::uint32_t n = 1; n < number; ++n) {
            Judge(history, n);
        }
        for (std::uint32_t n = number; n < number + window; ++n) {
            const auto t0 = Clock::now();
            Judge(history, n);
            const auto t1 = Clock::now();
            sink = sink + trainer::history::FigureLines(history).size();
            const auto t2 = Clock::now();
            sink = sink + trainer::history::LayOutStrip(history, kStrip).olderMarks.size();
            const auto t3 = Clock::now();
            sink = sink + trainer::history::LayOutChart(history, kChart).removals.size();
            const auto t4 = Clock::now();
            samples.event.push_back(Microseconds(t1 - t0));
            samples.figures.push_back(Microseconds(t2 - t1));
            samples.strip.push_back(Microseconds(t3 - t2));
            samples.chart.push_back(Microseconds(t4 - t3));
        }
    }
    return samples;
}

double Mean(const std::vector<double>& values) {
    double sum = 0;
    for (const double value : values) {
        sum += value;
    }
    return sum / static_cast<double>(values.size());
}

void Print(std::uint32_t number, const Samples& samples) {
    const auto row = [&](const char* what, double (*of)(std::vector<double>)) {
        const double event = of(samples.event);
        const double figures = of(samples.figures);
        const double strip = of(samples.strip);
        const double chart = of(samples.chart);
        std::printf("%8u %-7s %9.2f %9.2f %9.2f %9.2f %9.2f\n", number, what, event, figures, strip,
                    chart, event + figures + strip + chart);
    };
    row("median", Median);
    row("mean", [](std::vector<double> values) { return Mean(values); });
}

} // namespace

int main() {
    std::printf("Removal history: cost of one event and the redraw after it, in microseconds\n");
    std::printf("strip %d x %d, chart %d x %d, text %d px; the 1st event over %d runs, the\n"
                "others over the %u events from there in %d runs\n\n",
                kStrip.width, kStrip.height, kChart.width, kChart.height, kChart.lineHeight,
                kFirstRuns, kWindow, kPasses);
    std::printf("%8s %-7s %9s %9s %9s %9s %9s\n", "event", "", "add", "figures", "strip", "chart",
                "total");
    Print(1, Time(1, 1, kFirstRuns));
    for (const std::uint32_t number : {1'000U, 10'000U, 100'000U}) {
        Print(number, Time(number, kWindow, kPasses));
    }
    return 0;
}
