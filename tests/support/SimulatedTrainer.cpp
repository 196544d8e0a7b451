// SPDX-License-Identifier: MIT
#include "support/SimulatedTrainer.h"

namespace trainer::sim {

SimulatedTrainer::SimulatedTrainer(std::uint64_t startMs)
    : scheduler(startMs), tMob(scheduler, "tMob"), tMobCastPause(scheduler, "tMobCastPause"),
      tChar(scheduler, "tChar"), tReuse(scheduler, "tReuse"),
      trainer(TrainerParts{pbMobCast, pbCharCast, tMob, tMobCastPause, tChar, tReuse, view,
                           scheduler.Clock()}) {
    tMob.SetOnTick([this] { trainer.OnMobTick(); });
    tMobCastPause.SetOnTick([this] { trainer.OnPauseTick(); });
    tChar.SetOnTick([this] { trainer.OnCharTick(); });
    tReuse.SetOnTick([this] { trainer.OnReuseTick(); });
    trainer.EnterStartingState();
}

} // namespace trainer::sim
