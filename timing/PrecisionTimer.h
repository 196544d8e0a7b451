// SPDX-License-Identifier: MIT
#pragma once

#include "timing/ThreadPriority.h"
#include "timing/TickClock.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

namespace timing {

class OwnerThread;
struct TimerCore;

// A periodic timer that keeps time at short periods such as 25 ms, with the standard
// library only, for a program whose every event loop runs posted calls but cannot wait
// for a deadline of its own (Windows: the system's modal loops run messages only; where
// the event loop can watch the kernel's alarm, AlarmTimer needs no thread). Its ticks
// follow an absolute grid of the monotonic clock (no drift); a worker thread keeps the
// grid and hands each tick to the owner's thread (the thread that creates and switches
// the timer, normally the UI thread) through `OwnerThread`, and waits until it has run
// there: the handler never overlaps itself, and a late tick is skipped, not queued.
//
// Rules: switching on a timer that is on keeps its phase; the first tick comes one full
// interval after a switch on; setting the interval it has changes nothing, a different
// one restarts a running timer's period from the change; after a switch off no handler
// runs while the timer stays off, even for a tick already on its way; an exception from
// the handler is dropped; a switch on with interval 0 delivers nothing (a later positive
// interval starts the ticks). Destroying the timer always returns promptly, also from
// inside its own handler, and no tick reaches it afterwards.
//
// The worker thread starts with the first period and sleeps with no time-out while the
// timer is off; a thread that cannot be created is tried again after a pause, which
// grows while it keeps failing. Switching on asks the OS to wake the owner's thread and
// the worker promptly, without a larger share of the CPU.
//
// Every member function is called on the owner's thread.
class PrecisionTimer {
public:
    // Called with the tick's grid instant: when it was due, not when it arrived.
    using TickHandler = std::function<void(TickClock::time_point due)>;

    // The name of the worker thread, as tools show it.
    static constexpr const char* kThreadName = "PrecisionTimer";

    explicit PrecisionTimer(OwnerThread& owner);
    ~PrecisionTimer();

    PrecisionTimer(const PrecisionTimer&) = delete;
    PrecisionTimer& operator=(const PrecisionTimer&) = delete;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);

    std::uint32_t Interval() const;
    void SetInterval(std::uint32_t milliseconds);

    ThreadPriority Priority() const { return priority_; }
    void SetPriority(ThreadPriority priority);

    void SetOnTick(TickHandler handler) { onTick_ = std::move(handler); }
    bool HasOnTick() const { return static_cast<bool>(onTick_); }

private:
    void StartPeriod();
    void StopPeriod();
    void StartThread();
    // Runs the handler for one tick, on the owner's thread.
    void RunTick(TickClock::time_point due);

    OwnerThread& owner_;
    bool enabled_ = false;
    ThreadPriority priority_ = ThreadPriority::Normal;
    TickHandler onTick_;
    // Shared with the worker and with the ticks on their way, which may outlive the
    // timer (a tick's handler may destroy it).
    std::shared_ptr<TimerCore> core_;
    std::thread worker_;
    std::chrono::milliseconds startRetryDelay_;
    // Counts the retries scheduled, so a stop cancels those still pending.
    std::uint64_t startRetries_ = 0;
};

} // namespace timing
