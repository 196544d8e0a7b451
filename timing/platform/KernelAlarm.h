// SPDX-License-Identifier: MIT
#pragma once

#include "timing/TickClock.h"

namespace timing {

// An alarm the kernel keeps: a file descriptor that turns readable at an absolute
// instant of the grid's clock, to the nanosecond, for an event loop to watch beside its
// other descriptors (Linux: a timerfd on CLOCK_MONOTONIC). The thread watching it is
// woken by the kernel itself when a tick is due, with no thread of the timer's own
// between them.
class KernelAlarm {
public:
    // Throws std::system_error when the kernel has no descriptor to spare.
    KernelAlarm();
    ~KernelAlarm();

    KernelAlarm(const KernelAlarm&) = delete;
    KernelAlarm& operator=(const KernelAlarm&) = delete;

    // The descriptor to watch for reading.
    int Descriptor() const { return fd_; }

    // Readable from `due` on (at once if it has passed), in place of any instant set
    // before: a descriptor already readable turns unreadable till then, so a ring needs
    // no read.
    void Set(TickClock::time_point due);
    // Not readable until set again.
    void Clear();

private:
    int fd_ = -1;
};

} // namespace timing
