// SPDX-License-Identifier: MIT
#include "trainer/Session.h"

#include "trainer/Design.h"
#include "trainer/desktop/WindowPlace.h"

namespace trainer {

namespace {

RememberedState WithPlaces(const Settings& settings, const WindowPlaces& places,
                           const std::string& saveFolder) {
    return {settings.Pause,       settings.MobCast, settings.CharCast, settings.Reuse,
            places.MainWindow,    places.MobBar,    places.CureBar,    places.CureButton,
            places.HistoryWindow, saveFolder};
}

WindowPlaces FittedTo(const std::vector<PixelRect>& screens, const WindowPlaces& places) {
    const auto fitted = [&screens](const PixelRect& place) { return FitToScreens(place, screens); };
    std::optional<PixelRect> history;
    if (places.HistoryWindow) {
        history = fitted(*places.HistoryWindow);
    }
    return {fitted(places.MainWindow), fitted(places.MobBar), fitted(places.CureBar),
            fitted(places.CureButton), history};
}

// The moves that bring the windows from `outer` onto the screens.
WindowMoves MovesOnto(const std::vector<PixelRect>& screens, const WindowPlaces& outer) {
    const auto move = [&screens](const PixelRect& place) -> std::optional<PixelRect> {
        if (const PixelRect fitted = FitToScreens(place, screens); fitted != place) {
            return fitted;
        }
        return std::nullopt;
    };
    std::optional<PixelRect> history;
    if (outer.HistoryWindow) {
        history = move(*outer.HistoryWindow);
    }
    return {move(outer.MainWindow), move(outer.MobBar), move(outer.CureBar),
            move(outer.CureButton), history};
}

// Copies `window`'s entry from `from` to `to`: places and moves name the windows alike.
template <class PerWindow>
void CopyEntryOf(ProgramWindow window, const PerWindow& from, PerWindow& to) {
    switch (window) {
    case ProgramWindow::MainWindow:
        to.MainWindow = from.MainWindow;
        break;
    case ProgramWindow::MobBar:
        to.MobBar = from.MobBar;
        break;
    case ProgramWindow::CureBar:
        to.CureBar = from.CureBar;
        break;
    case ProgramWindow::CureButton:
        to.CureButton = from.CureButton;
        break;
    case ProgramWindow::HistoryWindow:
        to.HistoryWindow = from.HistoryWindow;
        break;
    }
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

void Session::ShowOn(SessionDesktop& desktop) {
    desktop_ = &desktop;
    chosen_ = desktop.PlacesNow();
    // Where the history is before it was ever shown is no place at all.
    chosen_.HistoryWindow.reset();
    PlaceChosen();
}

void Session::Remember(StateMemory& memory, SessionDesktop& desktop) {
    memory_ = &memory;
    desktop_ = &desktop;
    Recall();
}

void Session::Recall() {
    const RememberedState state =
        memory_->Recall(WithPlaces(trainer_.CurrentSettings(), desktop_->PlacesNow(), saveFolder_),
                        desktop_->Keeping(), desktop_->ScreenAreas());
    saveFolder_ = state.SaveFolder;
    const Settings recalled{state.Pause, state.MobCast, state.CharCast, state.Reuse};
    view_.ShowSettings(recalled);
    trainer_.SetPause(state.Pause);
    trainer_.SetMobCastTime(state.MobCast);
    trainer_.SetCureCastTime(state.CharCast);
    trainer_.SetReuseTime(state.Reuse);
    chosen_ = {state.MainWindow, state.MobBar, state.CharBar, state.CureButton,
               state.HistoryWindow};
    PlaceChosen();
}

// A remembered place is a place asked for like the design's: the same rule keeps it on
// the usable desktop. Where that rule moved a window, the place the user chose is still
// the one remembered, and the window goes back there once the screens allow it.
void Session::PlaceChosen() {
    desktop_->PlaceWindows(FittedTo(desktop_->ScreenAreas(), chosen_));
    KeepOnScreens();
}

// Fitted once more as the windows are now: a frontend's place need not be its window's
// outer rectangle (the frame may come later, a size may be kept in pixels of its own).
void Session::KeepOnScreens() {
    desktop_->MoveWindows(MovesOnto(desktop_->ScreenAreas(), desktop_->OuterPlaces()));
    shown_ = desktop_->PlacesNow();
}

void Session::ScreensChanged() {
    // A window manager moves windows by itself when the screens change, before the
    // program hears of it: such a move is not the user's, and is not taken.
    if (desktop_ != nullptr) {
        PlaceChosen();
    }
}

void Session::WindowShown(ProgramWindow window) {
    if (desktop_ == nullptr) {
        return;
    }
    WindowMoves itsMove;
    CopyEntryOf(window, MovesOnto(desktop_->ScreenAreas(), desktop_->OuterPlaces()), itsMove);
    desktop_->MoveWindows(itsMove);
    // Where it is now is not the user's doing, whether it moved or the window manager
    // moved it while framing it; another window's move still waiting to be taken stays.
    CopyEntryOf(window, desktop_->PlacesNow(), shown_);
}

// A window that is where the session put it has not been moved by the user since: its
// chosen place stays. One that is elsewhere the user has put there.
void Session::TakeUsersPlaces() {
    const WindowPlaces now = desktop_->PlacesNow();
    const auto take = [](PixelRect& chosen, const PixelRect& shown, const PixelRect& current) {
        if (current != shown) {
            chosen = current;
        }
    };
    take(chosen_.MainWindow, shown_.MainWindow, now.MainWindow);
    take(chosen_.MobBar, shown_.MobBar, now.MobBar);
    take(chosen_.CureBar, shown_.CureBar, now.CureBar);
    take(chosen_.CureButton, shown_.CureButton, now.CureButton);
    if (now.HistoryWindow && now.HistoryWindow != shown_.HistoryWindow) {
        chosen_.HistoryWindow = now.HistoryWindow;
    }
    shown_ = now;
}

void Session::KeepNow() {
    timers_.settle.SetEnabled(false);
    if (desktop_ != nullptr) {
        TakeUsersPlaces();
    }
    if (memory_ != nullptr) {
        memory_->Keep(WithPlaces(trainer_.CurrentSettings(), chosen_, saveFolder_));
    }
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

void Session::SetSaveFolder(const std::string& folder) {
    if (folder != saveFolder_) {
        saveFolder_ = folder;
        KeepNow();
    }
}

void Session::WindowMoved() {
    KeepSoon();
}

void Session::KeepSoon() {
    // Without a memory still: a window the user moved goes back to where they put it
    // when the screens change.
    if (desktop_ == nullptr) {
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
