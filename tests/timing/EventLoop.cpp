// SPDX-License-Identifier: MIT
#include "EventLoop.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

void RunEventLoopFor(std::chrono::milliseconds duration) {
    QEventLoop loop;
    // The loop is also the timer's context object, so quit() runs on this thread and ends the
    // exec() below.
    QTimer::singleShot(duration, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

bool RunEventLoopUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const QDeadlineTimer deadline(timeout);
    while (!done() && !deadline.hasExpired()) {
        RunEventLoopFor(std::chrono::milliseconds(1));
    }
    // Asked once more, so a condition met just as the time ran out still counts.
    return done();
}
