// SPDX-License-Identifier: MIT
#include "trainer/Session.h"

#include "trainer/Design.h"
#include "trainer/desktop/WindowPlace.h"

namespace trainer {

namespace {

RememberedState WithPlaces(const Settings& settings, const WindowPlaces& places) {
    return {settings.Pause,    settings.MobCast, settings.CharCast, settings.Reuse,
            places.MainWindow, places.MobBar,    places.CureBar,    places.CureButton};
}

} // namespace

Session::Session(const SessionTimers& timers, SessionView& view, TickSource& outsideTicks)
    : timers_(timers), clock_(outsideTicks), view_(view), history_(clock_.Now()),
      trainer_(TrainerParts{mobBar_, cureBar_, timers.mob, timers.pause, timers.cure, timers.reuse,
                            view, clock_}) {
    timers_.settle.SetInterval(design::kSettleMs);
    trainer_.SetJudgementObserver(&history_);
}

Session::Session(const SessionTimers& timers, SessionView& view)
    : timers_(timers), view_(view), history_(clock_.Now()),
      trainer_(TrainerParts{mobBar_, cureBar_, timers.mob, timers.pause, timers.cure, timers.reuse,
                            view, clock_}) {
    timers_.settle.SetInterval(design::kSettleMs);
    trainer_.SetJudgementObserver(&history_);
}

void Session::Remember(StateMemory& memory, SessionDesktop& desktop) {
    memory_ = &memory;
    desktop_ = &desktop;
    Recall();
}

void Session::Recall() {
    const std::vector<PixelRect> screens = desktop_->ScreenAreas();
    const RememberedState state =
        memory_->Recall(WithPlaces(trainer_.CurrentSettings(), desktop_->PlacesNow()),
                        desktop_->Keeping(), screens);
    const Settings recalled{state.Pause, state.MobCast, state.CharCast, state.Reuse};
    view_.ShowSettings(recalled);
    trainer_.SetPause(state.Pause);
    trainer_.SetMobCastTime(state.MobCast);
    trainer_.SetCureCastTime(state.CharCast);
    trainer_.SetReuseTime(state.Reuse);
    // A remembered place is a place asked for like the design's: the same rule keeps it
    // on the usable desktop.
    const auto fitted = [&screens](const PixelRect& place) { return FitToScreens(place, screens); };
    desktop_->PlaceWindows({fitted(state.MainWindow), fitted(state.MobBar), fitted(state.CharBar),
                            fitted(state.CureButton)});
}

void Session::KeepNow() {
    timers_.settle.SetEnabled(false);
    if (memory_ != nullptr) {
        memory_->Keep(StateNow());
    }
}

RememberedState Session::StateNow() const {
    return WithPlaces(trainer_.CurrentSettings(), desktop_->PlacesNow());
}

void Session::Start() {
    trainer_.EnterStartingState();
}

void Session::SetRepeating(bool on) {
    trainer_.SetRepeating(on);
}

// A held spin button steps ten times a second: a step is kept like a drag, once the
// value has stood still (or at the end of the run), so that a slow disk's write does not
// stall the ticks at every step.
void Session::SetPause(int seconds) {
    trainer_.SetPause(seconds);
    KeepSoon();
}

void Session::SetMobCastTime(double seconds) {
    trainer_.SetMobCastTime(seconds);
    KeepSoon();
}

void Session::SetCureCastTime(double seconds) {
    trainer_.SetCureCastTime(seconds);
    KeepSoon();
}

void Session::SetReuseTime(double seconds) {
    trainer_.SetReuseTime(seconds);
    KeepSoon();
}

void Session::ClearStatistics() {
    trainer_.ClearStatistics();
}

void Session::StartCure() {
    trainer_.StartCure();
}

void Session::WindowMoved() {
    KeepSoon();
}

void Session::KeepSoon() {
    if (memory_ == nullptr) {
        return;
    }
    // A drag, a resize or a held step comes as a stream of changes: each one starts the
    // wait afresh.
    timers_.settle.SetEnabled(false);
    timers_.settle.SetEnabled(true);
}

void Session::WindowsPlaced() {
    KeepNow();
}

void Session::Close() {
    if (timers_.settle.Enabled()) {
        KeepNow();
    }
    timers_.mob.SetEnabled(false);
    timers_.pause.SetEnabled(false);
    timers_.cure.SetEnabled(false);
    timers_.reuse.SetEnabled(false);
}

// A cast's end is stamped with the instant of the tick that found its bar full.
void Session::OnMobTick(std::chrono::steady_clock::time_point due) {
    clock_.DuringTick(due, [this] { trainer_.OnMobTick(); });
}

void Session::OnPauseTick() {
    trainer_.OnPauseTick();
}

void Session::OnCureTick(std::chrono::steady_clock::time_point due) {
    clock_.DuringTick(due, [this] { trainer_.OnCharTick(); });
}

void Session::OnReuseTick() {
    trainer_.OnReuseTick();
}

void Session::OnSettleTick() {
    KeepNow();
}

} // namespace trainer
