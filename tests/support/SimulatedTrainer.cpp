// SPDX-License-Identifier: MIT
#include "support/SimulatedTrainer.h"

namespace trainer::sim {

namespace {

// Runs a session on simulated time by acting as its timer factory. The session asks for timers by
// role; each is made on the scheduler, handed over to the caller, and remembered in made_ as a
// plain pointer, through which the public timer references are bound.
const char* NameOf(TimerRole role) {
    switch (role) {
    case TimerRole::Mob:
        return "tMob";
    case TimerRole::Pause:
        return "tMobCastPause";
    case TimerRole::CharCast:
        return "tChar";
    case TimerRole::Reuse:
        return "tReuse";
    case TimerRole::Settle:
        return "tSettle";
    }
    return "?";
}

} // namespace

// The timer references can be bound only after the session is constructed, because that is what
// fills made_; a role not made by then throws from at(). Start() runs last, with every member in
// place.
SimulatedTrainer::SimulatedTrainer(std::uint64_t startMs)
    : scheduler(startMs), session(*this, view, scheduler.Clock()), tMob(Made(TimerRole::Mob)),
      tMobCastPause(Made(TimerRole::Pause)), tChar(Made(TimerRole::CharCast)),
      tReuse(Made(TimerRole::Reuse)), tSettle(Made(TimerRole::Settle)) {
    session.Start();
}

std::unique_ptr<Timer> SimulatedTrainer::MakePrecisionTimer(TimerRole role,
                                                            std::function<void(TickDue)> onTick) {
    // The due instant is read when the tick fires, not when the timer is made; the scheduler has
    // moved the clock to it by then.
    return MakeStandardTimer(role, [this, onTick = std::move(onTick)] { onTick(DueNow()); });
}

std::unique_ptr<Timer> SimulatedTrainer::MakeStandardTimer(TimerRole role,
                                                           std::function<void()> onTick) {
    auto timer = std::make_unique<FakeTimer>(scheduler, NameOf(role));
    timer->SetOnTick(std::move(onTick));
    made_[role] = timer.get();
    return timer;
}

FakeTimer& SimulatedTrainer::Made(TimerRole role) const {
    return *made_.at(role);
}

std::chrono::steady_clock::time_point SimulatedTrainer::DueNow() const {
    // A fake timer ticks exactly when due; the tick count read from this instant is the
    // simulated clock's.
    return std::chrono::steady_clock::time_point(std::chrono::milliseconds(scheduler.Now()));
}

} // namespace trainer::sim
