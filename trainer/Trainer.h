// SPDX-License-Identifier: MIT
#pragma once

#include "CastBar.h"
#include "Settings.h"
#include "TickCount.h"
#include "Timer.h"
#include "TrainerState.h"
#include "TrainerView.h"

#include <string>
#include <vector>

namespace trainer {

// Everything the trainer drives. The windows own the real things; the trainer only
// borrows them, so they must outlive it.
struct TrainerParts {
    CastBar& pbMobCast;
    CastBar& pbCharCast;
    Timer& tMob;          // advances the mob's bar every 25 ms
    Timer& tMobCastPause; // the pause between mob casts
    Timer& tChar;         // advances the character's bar every 25 ms
    Timer& tReuse;        // ends the cure button's lockout
    TrainerView& view;
    TickSource& clock;
};

// The training logic: the mob's cast cycle, the cure cast with its reuse lockout, and
// the judgement of every cure against the mob's last landing. Every member runs on the
// UI thread, from the windows' event handlers and the timers' ticks.
class Trainer {
public:
    explicit Trainer(const TrainerParts& parts);

    // The starting state the main window puts the trainer in when it is first shown:
    // bars empty, the cast timers at 25 ms and off, the pause and reuse intervals taken
    // from the settings, the statistics zeroed but not yet listed.
    void EnterStartingState();

    void ResetStatistics();
    void UpdateStatistics();

    void StartMobCast();
    void FinishMobCast();
    void StartCure();
    void FinishCharCast();

    // Timer ticks.
    void tMobTimer();
    void tMobCastPauseTimer();
    void tCharTimer();
    void tReuseTimer();

    // User actions; each setting reports its new value, one report per step.
    void cbDoCastClick(bool ticked);
    void bbClearStatClick();
    void sePausePropertiesChange(int seconds);
    void seMobCastPropertiesChange(double seconds);
    void seCharCastPropertiesChange(double seconds);
    void seReusePropertiesChange(double seconds);

    const TrainerState& State() const { return state_; }
    const Settings& CurrentSettings() const { return settings_; }
    // The statistics list as last shown; empty until the first refresh.
    const std::vector<std::string>& StatisticsLines() const { return lines_; }
    const std::string& ResultCaption() const { return resultCaption_; }
    bool ResultVisible() const { return resultVisible_; }

private:
    void ShowResult(std::string caption, bool visible);

    TrainerParts parts_;
    TrainerState state_;
    Settings settings_;
    std::vector<std::string> lines_;
    std::string resultCaption_;
    bool resultVisible_ = false;
};

} // namespace trainer
