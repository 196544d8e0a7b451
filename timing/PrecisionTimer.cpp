// SPDX-License-Identifier: MIT
#include "timing/PrecisionTimer.h"

#include "timing/PrecisionTimerThread.h"

TPrecisionTimer::TPrecisionTimer(QObject* owner)
    : QObject(owner), worker_(std::make_unique<TPrecisionTimerThread>([this] { DispatchTick(); })) {
}

TPrecisionTimer::~TPrecisionTimer() {
    enabled_ = false;
    // Ends the worker's thread, releasing it if it waits for a delivery, and drops the
    // deliveries still queued, while this object is still a whole timer.
    worker_.reset();
}

void TPrecisionTimer::SetEnabled(bool on) {
    if (on == enabled_) {
        return;
    }
    enabled_ = on;
    if (on) {
        worker_->StartPeriod();
    } else {
        worker_->StopPeriod();
    }
}

std::uint32_t TPrecisionTimer::Interval() const {
    return worker_->Interval();
}

void TPrecisionTimer::SetInterval(std::uint32_t milliseconds) {
    if (milliseconds == Interval()) {
        return;
    }
    const bool wasEnabled = enabled_;
    SetEnabled(false);
    worker_->SetInterval(milliseconds);
    SetEnabled(wasEnabled);
}

QThread::Priority TPrecisionTimer::ThreadPriority() const {
    return worker_->ThreadPriority();
}

void TPrecisionTimer::SetThreadPriority(QThread::Priority priority) {
    worker_->SetThreadPriority(priority);
}

void TPrecisionTimer::DispatchTick() {
    if (!enabled_ || !onTimer_) {
        return;
    }
    // A copy: the handler may destroy this timer, and onTimer_ with it, while it runs.
    const TNotifyEvent handler = onTimer_;
    try {
        handler(*this);
    } catch (...) {
        // Dropped: a failing handler must not stop the clock.
    }
}
