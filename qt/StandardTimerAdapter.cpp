// SPDX-License-Identifier: MIT
#include "qt/StandardTimerAdapter.h"

#include <QTimer>

StandardTimerAdapter::StandardTimerAdapter(QTimer& timer) : timer_(timer) {
    timer_.stop();
    // A coarse timer may fire 5 % late, 150 ms on a 3 s pause.
    timer_.setTimerType(Qt::PreciseTimer);
}

void StandardTimerAdapter::SetEnabled(bool on) {
    if (on == enabled_) {
        return;
    }
    enabled_ = on;
    if (enabled_ && timer_.interval() > 0) {
        timer_.start();
    } else {
        timer_.stop();
    }
}

std::uint32_t StandardTimerAdapter::Interval() const {
    return static_cast<std::uint32_t>(timer_.interval());
}

void StandardTimerAdapter::SetInterval(std::uint32_t milliseconds) {
    if (milliseconds == Interval()) {
        return;
    }
    // A running QTimer restarts its countdown on a new interval, which is the rule here.
    timer_.setInterval(static_cast<int>(milliseconds));
    if (milliseconds == 0) {
        timer_.stop();
    } else if (enabled_ && !timer_.isActive()) {
        timer_.start();
    }
}
