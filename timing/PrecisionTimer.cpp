// SPDX-License-Identifier: MIT
#include "timing/PrecisionTimer.h"

#include "timing/OwnerThread.h"
#include "timing/TickSchedule.h"
#include "timing/platform/DeadlineSleep.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <thread>

namespace timing {
namespace {

using namespace std::chrono_literals;

// The worker hands a tick over this long before it is due, and the owner's thread sleeps
// out the rest: the time its event loop takes to wake up then no longer adds to the
// tick's lateness. A sleep, not a busy loop: 40 ticks a second of 200 µs busy loops
// would cost nearly 1 % of a core each.
constexpr TickClock::duration kHandOverLead = 200us;

// Creating a thread fails when the process is at a limit (threads, memory) that usually
// passes: try again soon, then less and less often, but never in a busy loop.
constexpr std::chrono::milliseconds kFirstStartRetryDelay = 10ms;
constexpr std::chrono::milliseconds kLongestStartRetryDelay = 1s;

} // namespace

// What the timer, its worker and its ticks on their way share. `mutex` guards the
// schedule and the priority; `runTick` is set once and called on the owner's thread
// only while the schedule is not terminated, that is while the timer lives.
struct TimerCore {
    explicit TimerCore(std::function<void(TickClock::time_point)> run) : runTick(std::move(run)) {}

    std::mutex mutex;
    DeadlineSleep sleep;
    TickSchedule schedule{kHandOverLead};
    ThreadPriority priority = ThreadPriority::Normal;
    const std::function<void(TickClock::time_point)> runTick;
};

namespace {

// Runs the tick `tick` on the owner's thread, if it is still the one on its way.
void RunOnOwnersThread(TimerCore& core, const TickSchedule::Tick& tick) {
    TickSchedule::Arrival arrival = TickSchedule::Arrival::Stale;
    {
        const std::lock_guard lock(core.mutex);
        arrival = core.schedule.Arrive(tick.serial);
    }
    if (arrival == TickSchedule::Arrival::Stale) {
        return;
    }
    if (arrival == TickSchedule::Arrival::Run) {
        SleepUntilDue(tick.due);
        // May destroy the timer; from here on only the core is touched.
        core.runTick(tick.due);
    }
    bool wakeWorker = false;
    {
        const std::lock_guard lock(core.mutex);
        core.schedule.Ran(tick.serial, arrival);
        wakeWorker = core.schedule.WorkerAwaitsRun();
    }
    if (wakeWorker) {
        core.sleep.Wake();
    }
}

// A tick posted to the owner's thread. Destroyed without having arrived (its owner
// dropped it), it releases the worker, which goes on with the next tick.
class PostedTick {
public:
    PostedTick(std::shared_ptr<TimerCore> core, TickSchedule::Tick tick)
        : core_(std::move(core)), tick_(tick) {}
    ~PostedTick() {
        if (!arrived_) {
            bool wakeWorker = false;
            {
                const std::lock_guard lock(core_->mutex);
                core_->schedule.Dropped(tick_.serial);
                wakeWorker = core_->schedule.WorkerAwaitsRun();
            }
            if (wakeWorker) {
                core_->sleep.Wake();
            }
        }
    }
    PostedTick(const PostedTick&) = delete;
    PostedTick& operator=(const PostedTick&) = delete;

    void Arrive() {
        arrived_ = true;
        RunOnOwnersThread(*core_, tick_);
    }

private:
    std::shared_ptr<TimerCore> core_;
    TickSchedule::Tick tick_;
    bool arrived_ = false;
};

void RunWorker(const std::shared_ptr<TimerCore>& core, OwnerThread& owner) {
    NameWorkerThread(PrecisionTimer::kThreadName);
    std::unique_lock lock(core->mutex);
    bool priorityApplied = false;
    ThreadPriority applied = ThreadPriority::Normal;
    bool inPeriod = false;
    for (;;) {
        if (!priorityApplied || applied != core->priority) {
            applied = core->priority;
            priorityApplied = true;
            SetWorkerPriority(applied);
        }
        const TickSchedule::Step step = core->schedule.Next(TickClock::now());
        using Kind = TickSchedule::Step::Kind;
        const bool periodStep = step.kind == Kind::SleepUntil || step.kind == Kind::HandOver ||
                                step.kind == Kind::AwaitRun;
        if (periodStep != inPeriod) {
            inPeriod = periodStep;
            if (inPeriod) {
                core->sleep.EnterPeriod();
            } else {
                core->sleep.LeavePeriod();
            }
        }
        switch (step.kind) {
        case Kind::End:
            return;
        case Kind::Idle:
        case Kind::AwaitRun:
            core->sleep.SleepUntilWoken(lock);
            break;
        case Kind::SleepUntil:
            core->sleep.SleepUntil(lock, step.until);
            break;
        case Kind::HandOver: {
            // Posted with the lock released: the woken owner's thread often preempts this
            // one at once, and finding the lock still held it would sleep again until the
            // scheduler came back to this thread, on a busy machine a whole scheduler
            // tick (4 ms) later.
            lock.unlock();
            auto posted = std::make_shared<PostedTick>(core, step.tick);
            const bool accepted = owner.Post([posted] { posted->Arrive(); });
            posted.reset();
            lock.lock();
            if (!accepted) {
                core->schedule.Dropped(step.tick.serial);
            }
            break;
        }
        }
    }
}

} // namespace

PrecisionTimer::PrecisionTimer(OwnerThread& owner)
    : owner_(owner),
      core_(std::make_shared<TimerCore>([this](TickClock::time_point due) { RunTick(due); })),
      startRetryDelay_(kFirstStartRetryDelay) {}

PrecisionTimer::~PrecisionTimer() {
    enabled_ = false;
    {
        const std::lock_guard lock(core_->mutex);
        core_->schedule.Terminate();
    }
    // The worker ends at once, whether it sleeps or waits for a tick to run: ticks
    // still on their way find the schedule terminated and never reach this timer.
    core_->sleep.Wake();
    if (worker_.joinable()) {
        worker_.join();
    }
}

void PrecisionTimer::SetEnabled(bool on) {
    if (on == enabled_) {
        return;
    }
    enabled_ = on;
    if (on) {
        StartPeriod();
    } else {
        StopPeriod();
    }
}

std::uint32_t PrecisionTimer::Interval() const {
    const std::lock_guard lock(core_->mutex);
    return core_->schedule.Interval();
}

void PrecisionTimer::SetInterval(std::uint32_t milliseconds) {
    if (milliseconds == Interval()) {
        return;
    }
    const bool wasEnabled = enabled_;
    SetEnabled(false);
    {
        const std::lock_guard lock(core_->mutex);
        core_->schedule.SetInterval(milliseconds);
    }
    SetEnabled(wasEnabled);
}

void PrecisionTimer::SetPriority(ThreadPriority priority) {
    priority_ = priority;
    // The worker takes it when it next wakes: at once while ticking, with the next
    // period while off (a stopped worker is not woken for it).
    const std::lock_guard lock(core_->mutex);
    core_->priority = priority;
}

void PrecisionTimer::StartPeriod() {
    bool ticking = false;
    {
        const std::lock_guard lock(core_->mutex);
        core_->schedule.StartPeriod(TickClock::now());
        ticking = core_->schedule.Ticking();
    }
    core_->sleep.Wake();
    if (ticking) {
        // The ticks run on this thread: it too has to wake on time on a busy machine.
        RequestPromptWakeUps();
        if (!worker_.joinable()) {
            StartThread();
        }
    }
}

void PrecisionTimer::StopPeriod() {
    {
        const std::lock_guard lock(core_->mutex);
        core_->schedule.StopPeriod();
    }
    core_->sleep.Wake();
    ++startRetries_;
}

void PrecisionTimer::StartThread() {
    // A period that began while no thread could run keeps its grid: once the thread
    // runs, a tick comes at once, the ones missed before are not made up, and the rest
    // follow the grid.
    try {
        worker_ = std::thread([core = core_, &owner = owner_] { RunWorker(core, owner); });
        startRetryDelay_ = kFirstStartRetryDelay;
        return;
    } catch (const std::exception&) {
        // Out of threads or memory for now: tried again below.
    }
    const std::uint64_t retry = ++startRetries_;
    owner_.PostAfter(startRetryDelay_, [this, weakCore = std::weak_ptr(core_), retry] {
        const std::shared_ptr<TimerCore> core = weakCore.lock();
        if (!core) {
            return;
        }
        {
            // A terminated schedule means this timer is gone.
            const std::lock_guard lock(core->mutex);
            if (!core->schedule.Ticking()) {
                return;
            }
        }
        if (retry == startRetries_ && !worker_.joinable()) {
            StartThread();
        }
    });
    startRetryDelay_ = std::min(2 * startRetryDelay_, kLongestStartRetryDelay);
}

void PrecisionTimer::RunTick(TickClock::time_point due) {
    if (!enabled_ || !onTick_) {
        return;
    }
    // A copy: the handler may destroy this timer, and onTick_ with it, while it runs.
    const TickHandler handler = onTick_;
    try {
        handler(due);
    } catch (...) {
        // Dropped: a failing handler must not stop the clock.
    }
}

} // namespace timing
