// SPDX-License-Identifier: MIT
#include "qt/QtOwnerThread.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace {

// A plain event of its own type rather than a queued call by method name, which looks
// the method up on every post: while both bars cast, ticks come 80 times a second.
QEvent::Type RunPostedEvent() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

} // namespace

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
    QCoreApplication::postEvent(this, new QEvent(RunPostedEvent()));
    return true;
}

void QtOwnerThread::customEvent(QEvent*) {
    // The one kind of event this object is sent. It is not looked at: it was made on
    // the timer's thread, and ThreadSanitizer cannot see the locks that hand it over.
    RunPosted();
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
