// SPDX-License-Identifier: MIT
#include "support/SimulatedTrainer.h"

namespace trainer::sim {

SimulatedTrainer::SimulatedTrainer(std::uint64_t startMs)
    : scheduler(startMs), tMob(scheduler, "tMob"), tMobCastPause(scheduler, "tMobCastPause"),
      tChar(scheduler, "tChar"), tReuse(scheduler, "tReuse"), tSettle(scheduler, "tSettle"),
      session(SessionTimers{tMob, tMobCastPause, tChar, tReuse, tSettle}, view, scheduler.Clock()) {
    tMob.SetOnTick([this] { session.OnMobTick(TickDue()); });
    tMobCastPause.SetOnTick([this] { session.OnPauseTick(); });
    tChar.SetOnTick([this] { session.OnCureTick(TickDue()); });
    tReuse.SetOnTick([this] { session.OnReuseTick(); });
    tSettle.SetOnTick([this] { session.OnSettleTick(); });
    session.Start();
}

std::chrono::steady_clock::time_point SimulatedTrainer::TickDue() const {
    // A fake timer ticks exactly when due; the tick count read from this instant is the
    // simulated clock's.
    return std::chrono::steady_clock::time_point(std::chrono::milliseconds(scheduler.Now()));
}

} // namespace trainer::sim
