// SPDX-License-Identifier: MIT
#include "Trainer.h"

#include "CastClock.h"
#include "Conversions.h"
#include "trainer/text/Texts.h"

#include <cstdint>
#include <string>
#include <utility>

namespace trainer {

namespace {

// The tick count wraps after 49.7 days, and a cure that ended just before the wrap then
// reads as ending long after any landing that follows it. A real delay is never near
// half the counter's range (24.8 days), so a "delay" beyond it is such a stale cure,
// which must not remove that landing, nor every later one, with a delay of weeks.
constexpr std::uint32_t kLongestRemovalDelay = 0x8000'0000;

std::string Line(std::string_view name, const std::string& value) {
    std::string line(name);
    line += value;
    return line;
}

} // namespace

Trainer::Trainer(const TrainerParts& parts) : parts_(parts) {}

void Trainer::EnterStartingState() {
    parts_.mobBar.Reset();
    parts_.charBar.Reset();
    parts_.mobTimer.SetEnabled(false);
    parts_.mobTimer.SetInterval(kCastTickMs);
    parts_.pauseTimer.SetEnabled(false);
    parts_.pauseTimer.SetInterval(SecondsToMilliseconds(settings_.Pause));
    state_.MobCasting = false;
    parts_.charTimer.SetEnabled(false);
    parts_.charTimer.SetInterval(kCastTickMs);
    parts_.reuseTimer.SetEnabled(false);
    parts_.reuseTimer.SetInterval(SecondsToMilliseconds(settings_.Reuse));
    ResetStatistics();
}

void Trainer::ResetStatistics() {
    state_.MobCastCount = 0;
    state_.CharCastCount = 0;
    state_.EarlyCureCount = 0;
    state_.DotsNotRemovedCount = 0;
    state_.DotsRemovedCount = 0;
    state_.TotalRemovalTime = 0;
    // A landing from before the reset is no longer among the DoTs not removed, so a
    // cure after the reset must not remove it (the count would go below zero).
    state_.LandingSettled = true;
    if (judgements_ != nullptr) {
        judgements_->StatisticsReset();
    }
}

void Trainer::UpdateStatistics() {
    if (state_.MobCastEndTick > 0 && !state_.MobCasting && !state_.LandingSettled &&
        state_.CharCastEndTick >= state_.MobCastEndTick &&
        state_.CharCastEndTick - state_.MobCastEndTick < kLongestRemovalDelay) {
        const std::uint32_t delay = state_.CharCastEndTick - state_.MobCastEndTick;
        --state_.DotsNotRemovedCount;
        ++state_.DotsRemovedCount;
        state_.TotalRemovalTime += delay;
        state_.LandingSettled = true;
        if (judgements_ != nullptr) {
            judgements_->DotRemoved(state_.CharCastEndTick, delay);
        }
        resultCaption_ = std::string(texts::kRemovedAfter) + std::to_string(delay) +
                         std::string(texts::kMilliseconds);
    }
    if (state_.MobCasting && state_.CharCastEndTick > 0) {
        resultCaption_ = std::string(texts::kTooEarly);
        ++state_.EarlyCureCount;
        if (judgements_ != nullptr) {
            judgements_->CureTooEarly(state_.CharCastEndTick);
        }
    }
    ShowResult(resultCaption_, true);

    lines_.clear();
    lines_.push_back(Line(texts::kMobCasts, std::to_string(state_.MobCastCount)));
    lines_.push_back(Line(texts::kCharCasts, std::to_string(state_.CharCastCount)));
    lines_.push_back(Line(texts::kDotsRemoved, std::to_string(state_.DotsRemovedCount)));
    lines_.push_back(Line(texts::kDotsNotRemoved, std::to_string(state_.DotsNotRemovedCount)));
    lines_.push_back(Line(texts::kEarlyCures, std::to_string(state_.EarlyCureCount)));
    lines_.push_back(Line(texts::kTotalRemovalTime, std::to_string(state_.TotalRemovalTime)));
    if (state_.DotsRemovedCount > 0) {
        const std::int64_t average =
            std::int64_t{state_.TotalRemovalTime} / std::int64_t{state_.DotsRemovedCount};
        lines_.push_back(Line(texts::kAverageRemovalTime, std::to_string(average)));
    }
    parts_.view.ShowStatistics(lines_);
}

void Trainer::StartMobCast() {
    state_.MobCastEndTick = 0;
    parts_.mobBar.SetMax(SecondsToBarUnits(settings_.MobCast));
    parts_.mobBar.SetText(std::string(texts::kMobSpell));
    parts_.mobTimer.SetEnabled(true);
    parts_.pauseTimer.SetEnabled(false);
    parts_.pauseTimer.SetInterval(SecondsToMilliseconds(settings_.Pause));
    state_.MobCasting = true;
    ShowResult({}, false);
}

void Trainer::FinishMobCast() {
    ++state_.DotsNotRemovedCount;
    state_.MobCastEndTick = parts_.clock.Now();
    state_.LandingSettled = false;
    parts_.mobBar.Reset();
    parts_.pauseTimer.SetEnabled(settings_.Repeating);
    parts_.mobTimer.SetEnabled(false);
    state_.MobCasting = false;
    ++state_.MobCastCount;
    if (judgements_ != nullptr) {
        judgements_->DotLanded(state_.MobCastEndTick);
    }
    UpdateStatistics();
}

void Trainer::StartCure() {
    state_.CharCastEndTick = 0;
    parts_.charBar.SetMax(SecondsToBarUnits(settings_.CharCast));
    parts_.charBar.SetText(std::string(texts::kCureSpell));
    // A cure already casting keeps its timer's phase and its bar's position.
    parts_.charTimer.SetEnabled(true);
    parts_.reuseTimer.SetInterval(SecondsToMilliseconds(settings_.Reuse));
    parts_.view.SetCureEnabled(false);
    parts_.reuseTimer.SetEnabled(true);
}

void Trainer::FinishCharCast() {
    state_.CharCastEndTick = parts_.clock.Now();
    parts_.charBar.Reset();
    parts_.charTimer.SetEnabled(false);
    ++state_.CharCastCount;
    UpdateStatistics();
}

void Trainer::OnMobTick() {
    if (parts_.mobBar.Tick()) {
        FinishMobCast();
    }
}

void Trainer::OnPauseTick() {
    if (!state_.MobCasting) {
        StartMobCast();
    }
}

void Trainer::OnCharTick() {
    if (parts_.charBar.Tick()) {
        FinishCharCast();
    }
}

void Trainer::OnReuseTick() {
    parts_.reuseTimer.SetEnabled(false);
    parts_.view.SetCureEnabled(true);
}

void Trainer::SetRepeating(bool on) {
    settings_.Repeating = on;
    if (on) {
        StartMobCast();
    } else if (state_.MobCasting) {
        // The cast the user cut short still lands its DoT.
        FinishMobCast();
    } else {
        // During the pause nothing is casting, so nothing lands: the cycle just stops.
        parts_.pauseTimer.SetEnabled(false);
    }
    parts_.view.SetResetEnabled(!on);
}

void Trainer::ClearStatistics() {
    ResetStatistics();
    UpdateStatistics();
}

void Trainer::SetPause(int seconds) {
    settings_.Pause = seconds;
    parts_.pauseTimer.SetInterval(SecondsToMilliseconds(seconds));
}

void Trainer::SetMobCastTime(double seconds) {
    settings_.MobCast = seconds;
    parts_.mobBar.SetMax(SecondsToBarUnits(seconds));
}

void Trainer::SetCharCastTime(double seconds) {
    settings_.CharCast = seconds;
    parts_.charBar.SetMax(SecondsToBarUnits(seconds));
}

void Trainer::SetReuseTime(double seconds) {
    settings_.Reuse = seconds;
    parts_.reuseTimer.SetInterval(SecondsToMilliseconds(seconds));
}

void Trainer::ShowResult(std::string caption, bool visible) {
    resultCaption_ = std::move(caption);
    resultVisible_ = visible;
    parts_.view.ShowResult(resultCaption_, resultVisible_);
}

} // namespace trainer
