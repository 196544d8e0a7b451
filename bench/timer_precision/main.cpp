// SPDX-License-Identifier: MIT
// Runs TPrecisionTimer and a precise QTimer side by side at 25 ms in one event loop and
// prints how late their ticks reach the handler, then how often the stopped timer's
// thread wakes. `--load` keeps every core busy meanwhile. The last line is JSON.
#include "BusyLoad.h"
#include "LatenessStats.h"
#include "TickProbe.h"
#include "ThreadWakeups.h"
#include "qt/PrecisionTimer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <optional>
#include <sys/resource.h>

namespace {

using namespace std::chrono_literals;

constexpr auto kPeriod = 25ms;
constexpr std::size_t kTicks = 400;

void RunEventLoopFor(std::chrono::milliseconds duration) {
    QEventLoop loop;
    QTimer::singleShot(duration, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// CPU time the calling thread has used so far, in seconds.
double ThreadCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void PrintRow(const char* name, const LatenessStats& s) {
    std::printf("%-18s %8.3f %8.3f %8.3f %8.3f %8.3f\n", name, s.p50, s.p90, s.p99, s.max, s.drift);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bool load = QCoreApplication::arguments().contains(QStringLiteral("--load"));

    std::optional<BusyLoad> busy;
    if (load) {
        busy.emplace();
    }

    TickProbe precisionProbe(kPeriod, kTicks);
    TickProbe qtimerProbe(kPeriod, kTicks);
    QEventLoop loop;

    TPrecisionTimer precision(nullptr);
    precision.SetInterval(static_cast<std::uint32_t>(kPeriod.count()));
    precision.SetOnTimer([&](TPrecisionTimer& timer) {
        if (precisionProbe.Record()) {
            timer.SetEnabled(false);
            if (qtimerProbe.Done()) {
                loop.quit();
            }
        }
    });

    QTimer qtimer;
    qtimer.setTimerType(Qt::PreciseTimer);
    qtimer.setInterval(kPeriod);
    QObject::connect(&qtimer, &QTimer::timeout, [&] {
        if (qtimerProbe.Record()) {
            qtimer.stop();
            if (precisionProbe.Done()) {
                loop.quit();
            }
        }
    });

    const auto runStart = std::chrono::steady_clock::now();
    const double uiCpuAtStart = ThreadCpuSeconds();
    precisionProbe.Start();
    precision.SetEnabled(true);
    qtimerProbe.Start();
    qtimer.start();
    loop.exec();
    const double runSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - runStart).count();
    const double uiCpuShare = (ThreadCpuSeconds() - uiCpuAtStart) / runSeconds;
    // Lets the worker see the switch off and go to sleep before its wake-ups are counted.
    RunEventLoopFor(100ms);
    const std::uint64_t switchesWhileOn = ContextSwitchesOfThreadsNamed(timing::PrecisionTimer::kThreadName);

    // The precision timer is off now; its thread should not wake at all.
    RunEventLoopFor(1s);
    const std::uint64_t switchesWhileOff =
        ContextSwitchesOfThreadsNamed(timing::PrecisionTimer::kThreadName) - switchesWhileOn;
    busy.reset();

    const LatenessStats p = Summarize(precisionProbe.LatenessMs());
    const LatenessStats q = Summarize(qtimerProbe.LatenessMs());

    std::printf("Tick lateness at %lld ms, %zu ticks each, %s\n",
                static_cast<long long>(kPeriod.count()), kTicks,
                load ? "every core kept busy (--load)" : "idle machine");
    std::printf("(ms after start + k x period, as seen in the handler on the UI thread;\n"
                " drift = the last tick's lateness)\n\n");
    std::printf("%-18s %8s %8s %8s %8s %8s\n", "timer", "p50", "p90", "p99", "max", "drift");
    PrintRow("TPrecisionTimer", p);
    PrintRow("QTimer (precise)", q);
    std::printf("\nUI thread busy %.1f %% of the run (both timers' handlers and the hand-over)\n",
                100.0 * uiCpuShare);
    std::printf("Timer thread context switches: %.1f/s while on, %llu in 1 s while off\n\n",
                static_cast<double>(switchesWhileOn) / runSeconds,
                static_cast<unsigned long long>(switchesWhileOff));

    std::printf("{\"load\": %s, \"ticks\": %zu, \"precision_p50_ms\": %.3f, "
                "\"precision_p99_ms\": %.3f, \"precision_max_ms\": %.3f, "
                "\"precision_drift_ms\": %.3f, \"qtimer_p50_ms\": %.3f, \"qtimer_p99_ms\": %.3f, "
                "\"qtimer_max_ms\": %.3f, \"qtimer_drift_ms\": %.3f}\n",
                load ? "true" : "false", kTicks, p.p50, p.p99, p.max, p.drift, q.p50, q.p99, q.max,
                q.drift);
    return 0;
}
