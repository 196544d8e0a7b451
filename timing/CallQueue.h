// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace timing {

// The calls other threads queue for the owner's thread (the UI thread), and the one
// thing a toolkit adds: how that thread is woken to run them. A wake-up carries no data:
// the calls travel through this queue under its lock, which every tool sees (a sanitizer
// cannot see the locks inside a system toolkit's event queue).
//
// One wake-up is asked for whenever the queue turns from empty to not empty, and the
// owner's thread then runs every call queued by then. Calls still queued when the queue
// closes or goes are destroyed unrun, outside the lock: destroying an unrun tick is how
// its timer learns that it was dropped.
class CallQueue {
public:
    // Called on the posting thread, without the lock: asks the owner's thread to call
    // RunPosted soon. Returns false when it cannot (the owner's window is gone).
    using WakeOwner = std::function<bool()>;

    explicit CallQueue(WakeOwner wake);
    ~CallQueue();

    CallQueue(const CallQueue&) = delete;
    CallQueue& operator=(const CallQueue&) = delete;

    // Any thread: queues `call`; false when the queue is closed or the owner could not be
    // woken, and the call is then destroyed unrun.
    bool Post(std::function<void()> call);

    // On the owner's thread: runs the calls queued by now, in the order they came.
    void RunPosted();
    // How many calls wait to be run.
    std::size_t Queued() const;

    // Drops the calls not yet run, and returns how many there were.
    std::size_t DropPosted();
    // While not accepting, Post refuses every call (it starts accepting).
    void SetAccepting(bool accepting);
    // Refuses calls from now on and drops those queued: an owner that goes away does
    // this before it can no longer be woken.
    void Close();

private:
    const WakeOwner wake_;
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> posted_;
    bool accepting_ = true;
};

} // namespace timing
