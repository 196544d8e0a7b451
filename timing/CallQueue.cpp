// SPDX-License-Identifier: MIT
#include "timing/CallQueue.h"

#include <utility>

namespace timing {

CallQueue::CallQueue(WakeOwner wake) : wake_(std::move(wake)) {}

CallQueue::~CallQueue() {
    Close();
}

bool CallQueue::Post(std::function<void()> call) {
    bool wake = false;
    {
        const std::lock_guard lock(mutex_);
        if (!accepting_) {
            return false;
        }
        wake = posted_.empty();
        posted_.push_back(std::move(call));
    }
    if (!wake || wake_()) {
        return true;
    }
    // The owner cannot be woken: the call would wait forever. Taken back under the lock;
    // whatever came after it cannot have woken the owner either.
    std::deque<std::function<void()>> refused;
    {
        const std::lock_guard lock(mutex_);
        refused.swap(posted_);
    }
    return false;
}

void CallQueue::RunPosted() {
    std::deque<std::function<void()>> calls;
    {
        const std::lock_guard lock(mutex_);
        calls.swap(posted_);
    }
    for (std::function<void()>& call : calls) {
        call();
    }
}

std::size_t CallQueue::Queued() const {
    const std::lock_guard lock(mutex_);
    return posted_.size();
}

std::size_t CallQueue::DropPosted() {
    std::deque<std::function<void()>> dropped;
    {
        const std::lock_guard lock(mutex_);
        dropped.swap(posted_);
    }
    // Destroyed on return, with the lock released.
    return dropped.size();
}

void CallQueue::SetAccepting(bool accepting) {
    const std::lock_guard lock(mutex_);
    accepting_ = accepting;
}

void CallQueue::Close() {
    SetAccepting(false);
    DropPosted();
}

} // namespace timing
