// SPDX-License-Identifier: MIT
#include "timing/TickSchedule.h"

#include "timing/TickGrid.h"

#include <algorithm>
#include <utility>

namespace timing {

TickSchedule::TickSchedule(TickClock::duration handOverLead) : handOverLead_(handOverLead) {}

void TickSchedule::StartPeriod(TickClock::time_point now) {
    ++period_;
    ticking_ = interval_ > 0;
    start_ = now;
    periodInterval_ = interval_;
}

void TickSchedule::StopPeriod() {
    ++period_;
    ticking_ = false;
}

void TickSchedule::Terminate() {
    terminating_ = true;
}

bool TickSchedule::OnItsWay() const {
    return lastTick_.serial > ranSerial_ && lastTickPeriod_ == period_ && !terminating_;
}

TickSchedule::Step TickSchedule::Next(TickClock::time_point now) {
    Step step;
    workerAwaitsRun_ = false;
    const bool sleptThroughRun = std::exchange(sleptThroughRun_, false);
    if (terminating_) {
        step.kind = Step::Kind::End;
        return step;
    }
    if (OnItsWay()) {
        // A run that ends before the next tick is due to be handed over need not wake
        // the worker: it finds the run ended when it wakes for that tick.
        const TickClock::time_point nextHandOverAt = lastTick_.due + gridInterval_ - handOverLead_;
        if (now < nextHandOverAt) {
            step.kind = Step::Kind::SleepUntil;
            step.until = nextHandOverAt;
            sleptThroughRun_ = true;
            return step;
        }
        step.kind = Step::Kind::AwaitRun;
        workerAwaitsRun_ = true;
        return step;
    }
    if (!ticking_) {
        step.kind = Step::Kind::Idle;
        return step;
    }
    if (gridPeriod_ != period_) {
        gridPeriod_ = period_;
        gridStart_ = start_;
        gridInterval_ = std::chrono::milliseconds(periodInterval_);
        nextDue_ = gridStart_ + gridInterval_;
        nextDueKnown_ = true;
    } else if (!nextDueKnown_) {
        // The tick handed over last has been run (or dropped). Its run ended before the
        // worker, asleep until the next tick's hand-over, woke: the next tick is that
        // one, even if the worker woke late. Otherwise the worker waited for the run's
        // end, which is now: the next tick is the first grid point still ahead, however
        // long the run took. A tick the owner dropped or refused within the hand-over lead
        // leaves its own grid point still ahead: that one is not handed over again, or a
        // refusing owner would be asked for it over and over until it is due.
        nextDue_ = sleptThroughRun ? lastTick_.due + gridInterval_
                                   : std::max(NextTickAfter(gridStart_, gridInterval_, now),
                                              lastTick_.due + gridInterval_);
        nextDueKnown_ = true;
    }
    const TickClock::time_point handOverAt = nextDue_ - handOverLead_;
    if (now < handOverAt) {
        step.kind = Step::Kind::SleepUntil;
        step.until = handOverAt;
        return step;
    }
    lastTick_ = {lastTick_.serial + 1, nextDue_};
    lastTickPeriod_ = period_;
    lastTickArrived_ = false;
    nextDueKnown_ = false;
    step.kind = Step::Kind::HandOver;
    step.tick = lastTick_;
    return step;
}

TickSchedule::Arrival TickSchedule::Arrive(std::uint64_t serial) {
    if (serial != lastTick_.serial || lastTickArrived_ || !OnItsWay()) {
        return Arrival::Stale;
    }
    lastTickArrived_ = true;
    if (running_) {
        return Arrival::Skip;
    }
    running_ = true;
    return Arrival::Run;
}

void TickSchedule::Ran(std::uint64_t serial, Arrival arrival) {
    if (arrival == Arrival::Run) {
        running_ = false;
    }
    ranSerial_ = std::max(ranSerial_, serial);
}

void TickSchedule::Dropped(std::uint64_t serial) {
    if (serial == lastTick_.serial && !lastTickArrived_) {
        ranSerial_ = std::max(ranSerial_, serial);
    }
}

} // namespace timing
