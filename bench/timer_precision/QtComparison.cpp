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
#include <memory>
#include <vector>

namespace {

struct Lateness {
    std::vector<double> precisionMs;
    std::vector<double> qtimerMs;
};

// One stretch of `ticks` ticks of each timer, the second one started half a period after
// the first: a timer due at the same instant would be served in the wake-up the other
// one caused, and the table would show one timer twice.
Lateness RunStretch(std::chrono::milliseconds period, std::size_t ticks, bool precisionFirst) {
    TickProbe precisionProbe(period, ticks);
    TickProbe qtimerProbe(period, ticks);
    QEventLoop loop;

    PrecisionTimer precision(nullptr);
    precision.SetInterval(static_cast<std::uint32_t>(period.count()));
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

    const auto startPrecision = [&] {
        precisionProbe.Start();
        precision.SetEnabled(true);
    };
    const auto startQtimer = [&] {
        qtimerProbe.Start();
        qtimer.start();
    };
    if (precisionFirst) {
        startPrecision();
        QTimer::singleShot(period / 2, Qt::PreciseTimer, &qtimer, startQtimer);
    } else {
        startQtimer();
        QTimer::singleShot(period / 2, Qt::PreciseTimer, &qtimer, startPrecision);
    }
    loop.exec();
    return {precisionProbe.LatenessMs(), qtimerProbe.LatenessMs()};
}

void Append(std::vector<double>& to, const std::vector<double>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

} // namespace

Comparison RunComparison(int argc, char** argv, int periodMs, std::size_t ticks, bool load) {
    QCoreApplication app(argc, argv);
    auto busy = load ? std::make_unique<BusyLoad>() : nullptr;

    Comparison run;
    run.referenceName = "QTimer (precise)";
    run.timerThread = false;
    const auto runStart = std::chrono::steady_clock::now();
    const std::chrono::nanoseconds uiCpuAtStart = ThreadCpuTime();
    // Each timer leads for half the ticks and follows for the other half: the busy
    // threads' time slices meet the two phases differently, and neither timer is to have
    // the better one all run long.
    for (const bool precisionFirst : {true, false}) {
        const std::size_t stretch = precisionFirst ? ticks / 2 : ticks - ticks / 2;
        const Lateness lateness =
            RunStretch(std::chrono::milliseconds(periodMs), stretch, precisionFirst);
        Append(run.precisionLatenessMs, lateness.precisionMs);
        Append(run.referenceLatenessMs, lateness.qtimerMs);
    }
    run.runSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - runStart).count();
    run.uiCpuShare =
        std::chrono::duration<double>(ThreadCpuTime() - uiCpuAtStart).count() / run.runSeconds;
    busy.reset();
    return run;
}
