// SPDX-License-Identifier: MIT
#pragma once

#include "timing/OwnerThread.h"

#include <QObject>
#include <deque>
#include <functional>
#include <mutex>

// Runs a precision timer's calls on the thread this object was created on, from Qt's
// event loop. The calls themselves travel through this object's own queue under a
// std::mutex, and Qt only carries a wake-up with no data: ThreadSanitizer cannot see
// the locks of a system Qt, and would take data passed through Qt's event queue for a
// race. Calls still queued when this object is destroyed are dropped.
class QtOwnerThread final : public QObject, public timing::OwnerThread {
    Q_OBJECT

public:
    QtOwnerThread() = default;
    ~QtOwnerThread() override;

    bool Post(std::function<void()> call) override;
    void PostAfter(std::chrono::milliseconds delay, std::function<void()> call) override;

protected:
    void customEvent(QEvent* event) override;

private:
    void RunPosted();

    std::mutex mutex_;
    std::deque<std::function<void()>> posted_;
};
