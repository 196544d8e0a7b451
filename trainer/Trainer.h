// SPDX-License-Identifier: MIT
#pragma once

#include "CastBar.h"
#include "JudgementObserver.h"
#include "Settings.h"
#include "TickCount.h"
#include "Timer.h"
#include "TrainerState.h"
#include "TrainerView.h"

#include <string>
#include <vector>

namespace trainer {

// Everything the trainer drives. Whoever builds the trainer owns the real things; the
// trainer only borrows them, so they must outlive it.
struct TrainerParts {
    CastBar& mobBar;   // pbMobCast
    CastBar& charBar;  // pbCharCast
    Timer& mobTimer;   // tMob: advances the mob's bar every kCastTickMs
    Timer& pauseTimer; // tMobCastPause: the pause between mob casts
    Timer& charTimer;  // tChar: advances the character's bar every kCastTickMs
    Timer& reuseTimer; // tReuse: ends the cure button's lockout
    TrainerView& view;
    TickSource& clock;
};

// The training logic: the mob's cast cycle, the cure cast with its reuse lockout, and
// the judgement of every cure against the mob's last landing. Every member runs on the
// UI thread, from the windows' event handlers and the timers' ticks.
class Trainer {
public:
    explicit Trainer(const TrainerParts& parts);

    Trainer(const Trainer&) = delete;
    Trainer& operator=(const Trainer&) = delete;

    // The starting state, entered when the main window is first shown, not when the
    // trainer is made: a program started minimized shows its statistics and opens its
    // cure only at the first restore. Bars empty, the cast timers at kCastTickMs and
    // off, the pause and reuse intervals taken from the settings, the statistics zeroed
    // but not yet listed.
    void EnterStartingState();

    // What the user does. Each setting reports its new value in seconds, once per step.
    void SetRepeating(bool on);           // the repeat switch, cbDoCast
    void SetPause(int seconds);           // sePause
    void SetMobCastTime(double seconds);  // seMobCast
    void SetCharCastTime(double seconds); // seCharCast
    void SetReuseTime(double seconds);    // seReuse
    // The reset button (bbClearStat): zeroes the counters and lists them at once.
    void ClearStatistics();
    // A press or a click of the cure button (sbCure).
    void StartCure();

    // The timers' ticks.
    void OnMobTick();   // tMob
    void OnPauseTick(); // tMobCastPause
    void OnCharTick();  // tChar
    void OnReuseTick(); // tReuse

    const TrainerState& State() const { return state_; }
    const Settings& CurrentSettings() const { return settings_; }
    // The statistics list as last shown; empty until the first refresh.
    const std::vector<std::string>& StatisticsLines() const { return lines_; }
    const std::string& ResultCaption() const { return resultCaption_; }
    bool ResultVisible() const { return resultVisible_; }

    // Who hears every judgement from now on (none: nobody). It must outlive the trainer
    // or be replaced first.
    void SetJudgementObserver(JudgementObserver* observer) { judgements_ = observer; }

private:
    // A test runs two of them within one millisecond, which no order of ticks gives.
    friend class TrainerRoutines;

    // The trainer's own routines, which the actions and ticks above run.
    void ResetStatistics();
    void UpdateStatistics();
    void StartMobCast();
    void FinishMobCast();
    void FinishCharCast();
    void ShowResult(std::string caption, bool visible);

    TrainerParts parts_;
    TrainerState state_;
    Settings settings_;
    std::vector<std::string> lines_;
    std::string resultCaption_;
    bool resultVisible_ = false;
    JudgementObserver* judgements_ = nullptr;
};

} // namespace trainer
