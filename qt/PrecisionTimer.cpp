// SPDX-License-Identifier: MIT
#include "qt/PrecisionTimer.h"

namespace {

timing::ThreadPriority ToTiming(QThread::Priority priority) {
    switch (priority) {
    case QThread::IdlePriority:
        return timing::ThreadPriority::Idle;
    case QThread::LowestPriority:
        return timing::ThreadPriority::Lowest;
    case QThread::LowPriority:
        return timing::ThreadPriority::Lower;
    case QThread::HighPriority:
        return timing::ThreadPriority::Higher;
    case QThread::HighestPriority:
        return timing::ThreadPriority::Highest;
    case QThread::TimeCriticalPriority:
        return timing::ThreadPriority::TimeCritical;
    case QThread::NormalPriority:
    case QThread::InheritPriority:
        break;
    }
    return timing::ThreadPriority::Normal;
}

QThread::Priority ToQt(timing::ThreadPriority priority) {
    switch (priority) {
    case timing::ThreadPriority::Idle:
        return QThread::IdlePriority;
    case timing::ThreadPriority::Lowest:
        return QThread::LowestPriority;
    case timing::ThreadPriority::Lower:
        return QThread::LowPriority;
    case timing::ThreadPriority::Higher:
        return QThread::HighPriority;
    case timing::ThreadPriority::Highest:
        return QThread::HighestPriority;
    case timing::ThreadPriority::TimeCritical:
        return QThread::TimeCriticalPriority;
    case timing::ThreadPriority::Normal:
        break;
    }
    return QThread::NormalPriority;
}

} // namespace

TPrecisionTimer::TPrecisionTimer(QObject* owner) : QObject(owner), timer_(ownerThread_) {
    timer_.SetOnTick([this](timing::TickClock::time_point due) {
        if (!onTimer_) {
            return;
        }
        tickDue_ = due;
        // A copy: the handler may destroy this timer, and onTimer_ with it, while it runs.
        const TNotifyEvent handler = onTimer_;
        handler(*this);
    });
}

// The timer's worker ends first (members go in reverse order), then the owner thread
// drops the ticks still queued.
TPrecisionTimer::~TPrecisionTimer() = default;

QThread::Priority TPrecisionTimer::ThreadPriority() const {
    return ToQt(timer_.Priority());
}

void TPrecisionTimer::SetThreadPriority(QThread::Priority priority) {
    timer_.SetPriority(ToTiming(priority));
}
