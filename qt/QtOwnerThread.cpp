// SPDX-License-Identifier: MIT
#include "qt/QtOwnerThread.h"

#include <QTimer>

QtOwnerThread::~QtOwnerThread() {
    std::deque<std::function<void()>> dropped;
    {
        const std::lock_guard lock(mutex_);
        dropped.swap(posted_);
    }
    // Destroyed with the lock released: a dropped tick tells its timer at once.
}

bool QtOwnerThread::Post(std::function<void()> call) {
    {
        const std::lock_guard lock(mutex_);
        posted_.push_back(std::move(call));
    }
    QMetaObject::invokeMethod(this, "RunPosted", Qt::QueuedConnection);
    return true;
}

void QtOwnerThread::PostAfter(std::chrono::milliseconds delay, std::function<void()> call) {
    QTimer::singleShot(delay, this, std::move(call));
}

void QtOwnerThread::RunPosted() {
    std::function<void()> call;
    {
        const std::lock_guard lock(mutex_);
        if (posted_.empty()) {
            return;
        }
        call = std::move(posted_.front());
        posted_.pop_front();
    }
    call();
}
