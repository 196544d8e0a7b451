// SPDX-License-Identifier: MIT
#include "support/SimulatedTrainer.h"

namespace trainer::sim {

SimulatedTrainer::SimulatedTrainer(std::uint64_t startMs)
    : scheduler(startMs), tMob(scheduler, "tMob"), tMobCastPause(scheduler, "tMobCastPause"),
      tChar(scheduler, "tChar"), tReuse(scheduler, "tReuse"),
      trainer(TrainerParts{pbMobCast, pbCharCast, tMob, tMobCastPause, tChar, tReuse, view,
                           scheduler.Clock()}) {
    tMob.SetOnTick([this] { trainer.tMobTimer(); });
    tMobCastPause.SetOnTick([this] { trainer.tMobCastPauseTimer(); });
    tChar.SetOnTick([this] { trainer.tCharTimer(); });
    tReuse.SetOnTick([this] { trainer.tReuseTimer(); });
    trainer.EnterStartingState();
}

} // namespace trainer::sim
