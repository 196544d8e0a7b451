// SPDX-License-Identifier: MIT
// The precision timer as the Qt program uses it, beside a precise QTimer.
#include "BusyLoad.h"
#include "Comparison.h"
#include "ThreadCpuTime.h"
#include "ThreadWakeups.h"
#include "TickProbe.h"
#include "qt/PrecisionTimer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>

namespace {

using namespace std::chrono_literals;

void RunEventLoopFor(std::chrono::milliseconds duration) {
    QEventLoop loop;
    QTimer::singleShot(duration, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

Comparison RunComparison(int argc, char** argv, int periodMs, std::size_t ticks, bool load) {
    QCoreApplication app(argc, argv);
    std::optional<BusyLoad> busy;
    if (load) {
        busy.emplace();
    }

    const std::chrono::milliseconds period(periodMs);
    TickProbe precisionProbe(period, ticks);
    TickProbe qtimerProbe(period, ticks);
    QEventLoop loop;

    TPrecisionTimer precision(nullptr);
    precision.SetInterval(static_cast<std::uint32_t>(periodMs));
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
    qtimer.setInterval(period);
    QObject::connect(&qtimer, &QTimer::timeout, [&] {
        if (qtimerProbe.Record()) {
            qtimer.stop();
            if (precisionProbe.Done()) {
                loop.quit();
            }
        }
    });

    Comparison run;
    run.referenceName = "QTimer (precise)";
    const auto runStart = std::chrono::steady_clock::now();
    const std::chrono::nanoseconds uiCpuAtStart = ThreadCpuTime();
    precisionProbe.Start();
    precision.SetEnabled(true);
    qtimerProbe.Start();
    qtimer.start();
    loop.exec();
    run.runSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - runStart).count();
    run.uiCpuShare =
        std::chrono::duration<double>(ThreadCpuTime() - uiCpuAtStart).count() / run.runSeconds;
    // Lets the worker see the switch off and go to sleep before its wake-ups are counted.
    RunEventLoopFor(100ms);
    const std::uint64_t switchesWhileOn =
        ContextSwitchesOfThreadsNamed(timing::PrecisionTimer::kThreadName);

    // The precision timer is off now; its thread should not wake at all.
    RunEventLoopFor(1s);
    run.switchesWhileOn = switchesWhileOn;
    run.switchesWhileOff =
        ContextSwitchesOfThreadsNamed(timing::PrecisionTimer::kThreadName) - switchesWhileOn;
    busy.reset();

    run.precisionLatenessMs = precisionProbe.LatenessMs();
    run.referenceLatenessMs = qtimerProbe.LatenessMs();
    return run;
}
