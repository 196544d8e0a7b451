// SPDX-License-Identifier: MIT
// The precision timer as the Qt program uses it, beside a precise QTimer.
#include "BusyLoad.h"
#include "Comparison.h"
#include "ThreadCpuTime.h"
#include "TickProbe.h"
#include "qt/PrecisionTimer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <optional>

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

    PrecisionTimer precision(nullptr);
    precision.SetInterval(static_cast<std::uint32_t>(periodMs));
    precision.SetOnTick([&](timing::TickClock::time_point) {
        if (precisionProbe.Record()) {
            precision.SetEnabled(false);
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
    run.timerThread = false;
    const auto runStart = std::chrono::steady_clock::now();
    const std::chrono::nanoseconds uiCpuAtStart = ThreadCpuTime();
    precisionProbe.Start();
    precision.SetEnabled(true);
    // Half a period out of phase: a timer due at the same instant would be served in the
    // wake-up the other one caused, and the table would show one timer twice.
    QTimer::singleShot(period / 2, Qt::PreciseTimer, &qtimer, [&] {
        qtimerProbe.Start();
        qtimer.start();
    });
    loop.exec();
    run.runSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - runStart).count();
    run.uiCpuShare =
        std::chrono::duration<double>(ThreadCpuTime() - uiCpuAtStart).count() / run.runSeconds;
    busy.reset();

    run.precisionLatenessMs = precisionProbe.LatenessMs();
    run.referenceLatenessMs = qtimerProbe.LatenessMs();
    return run;
}
