// SPDX-License-Identifier: MIT
#include "trainer/Session.h"

#include "trainer/Design.h"
#include "trainer/desktop/Layout.h"
#include "trainer/desktop/WindowPlace.h"

namespace trainer {

namespace {

RememberedState WithPlaces(const Settings& settings, const WindowPlaces& places,
                           bool maximizeChosen, const std::string& saveFolder,
                           const std::optional<input::KeyChord>& cureKey) {
    std::optional<bool> maximized;
    if (maximizeChosen) {
        maximized = places.HistoryMaximized;
    }
    return {settings.Pause,       settings.MobCast, settings.CharCast, settings.Reuse,
            places.MainWindow,    places.MobBar,    places.CureBar,    places.CureButton,
            places.HistoryWindow, maximized,        saveFolder,        cureKey};
}

// The places to put the windows at first: a chosen one fitted alone, a free one where the
// layout has it, to be fitted with the others once their outer sizes are known.
WindowPlaces FirstPlaces(const std::vector<PixelRect>& screens, const WindowPlaces& places,
                         const Session::ChosenWindows& chosen) {
    const auto fitted = [&screens](const PixelRect& place, bool isChosen) {
        return isChosen ? FitToScreens(place, screens) : place;
    };
    std::optional<PixelRect> history;
    if (places.HistoryWindow) {
        history = FitToScreens(*places.HistoryWindow, screens);
    }
    return {fitted(places.MainWindow, chosen.MainWindow),
            fitted(places.MobBar, chosen.MobBar),
            fitted(places.CureBar, chosen.CureBar),
            fitted(places.CureButton, chosen.CureButton),
            history,
            places.HistoryMaximized};
}

// The moves that lay the windows out from `outer` (FitLayout): the chosen ones fitted
// alone, the others as a group, the history like a chosen one.
WindowMoves LayoutMoves(const std::vector<PixelRect>& screens, const WindowPlaces& outer,
                        const Session::ChosenWindows& chosen) {
    const LaidOutWindow windows[] = {{outer.MainWindow, chosen.MainWindow},
                                     {outer.MobBar, chosen.MobBar},
                                     {outer.CureBar, chosen.CureBar},
                                     {outer.CureButton, chosen.CureButton}};
    const std::vector<PixelRect> laidOut = FitLayout(windows, screens);
    const auto move = [](const PixelRect& from, const PixelRect& to) -> std::optional<PixelRect> {
        if (to != from) {
            return to;
        }
        return std::nullopt;
    };
    std::optional<PixelRect> history;
    if (outer.HistoryWindow && !outer.HistoryMaximized) {
        history = move(*outer.HistoryWindow, FitToScreens(*outer.HistoryWindow, screens));
    }
    return {move(outer.MainWindow, laidOut[0]), move(outer.MobBar, laidOut[1]),
            move(outer.CureBar, laidOut[2]), move(outer.CureButton, laidOut[3]), history};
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
    if (outer.HistoryWindow && !outer.HistoryMaximized) {
        history = move(*outer.HistoryWindow);
    }
    return {move(outer.MainWindow), move(outer.MobBar), move(outer.CureBar), move(outer.CureButton),
            history};
}

// Where `moves` put the windows, in `places`: a place's top-left corner is its outer
// rectangle's in every frontend, and a move keeps the size.
void MovedAsAsked(const WindowMoves& moves, WindowPlaces& places) {
    const auto move = [](PixelRect& place, const std::optional<PixelRect>& to) {
        if (to) {
            place.Left = to->Left;
            place.Top = to->Top;
        }
    };
    move(places.MainWindow, moves.MainWindow);
    move(places.MobBar, moves.MobBar);
    move(places.CureBar, moves.CureBar);
    move(places.CureButton, moves.CureButton);
    if (places.HistoryWindow) {
        move(*places.HistoryWindow, moves.HistoryWindow);
    }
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
    isChosen_ = {};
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
    // Until now every window is at the design's place.
    chosen_ = desktop_->PlacesNow();
    isChosen_ = {};
    TakeRecalled(memory_->Recall(
        WithPlaces(trainer_.CurrentSettings(), chosen_, false, saveFolder_, cureKeyChosen_),
        desktop_->Keeping(), desktop_->ScreenAreas()));
    ShowFileNotice();
    if (memory_->Held()) {
        timers_.settle.SetEnabled(true);
    }
}

// Takes what the memory gave, at the start or once a held file could be read.
void Session::TakeRecalled(const RememberedState& state) {
    saveFolder_ = state.SaveFolder;
    BindCureKey(state.CureKey);
    const Settings recalled{state.Pause, state.MobCast, state.CharCast, state.Reuse};
    view_.ShowSettings(recalled);
    trainer_.SetPause(state.Pause);
    trainer_.SetMobCastTime(state.MobCast);
    trainer_.SetCureCastTime(state.CharCast);
    trainer_.SetReuseTime(state.Reuse);
    // A window whose kept place is the design's is laid out with the others like one
    // the file has no place for; one the player chose stays chosen.
    isChosen_ = {isChosen_.MainWindow || state.MainWindow != chosen_.MainWindow,
                 isChosen_.MobBar || state.MobBar != chosen_.MobBar,
                 isChosen_.CureBar || state.CharBar != chosen_.CureBar,
                 isChosen_.CureButton || state.CureButton != chosen_.CureButton};
    chosen_ = {state.MainWindow, state.MobBar,        state.CharBar,
               state.CureButton, state.HistoryWindow, state.HistoryMaximized.value_or(false)};
    historyMaximizedChosen_ = historyMaximizedChosen_ || state.HistoryMaximized.has_value();
    PlaceChosen();
}

void Session::ShowFileNotice() {
    const std::string& notice = memory_->Notice();
    if (notice != fileNoticeShown_) {
        fileNoticeShown_ = notice;
        // The program's name last, as a document's window has it: a title bar or a task
        // bar button too short for both cuts the name, which the player knows anyway.
        view_.ShowFileNotice(notice.empty() ? std::string(design::kTitle)
                                            : "Настройки прочитаны не полностью — " +
                                                  std::string(design::kTitle),
                             notice);
    }
}

RememberedState Session::StateNow() const {
    return WithPlaces(trainer_.CurrentSettings(), chosen_, historyMaximizedChosen_, saveFolder_,
                      cureKeyChosen_);
}

// A remembered place is a place asked for like the design's, kept on the usable desktop
// alone; the windows with no chosen place are laid out together (FitLayout). Where that
// moved a window, the place the user chose is still the one remembered, and the window
// goes back there once the screens allow it.
//
// Fitted once more as the windows are then: a frontend's place need not be its window's
// outer rectangle (the frame may come later, a size may be kept in pixels of its own).
void Session::PlaceChosen() {
    asked_ = FirstPlaces(desktop_->ScreenAreas(), chosen_, isChosen_);
    desktop_->PlaceWindows(asked_);
    const WindowMoves moves =
        LayoutMoves(desktop_->ScreenAreas(), desktop_->OuterPlaces(), isChosen_);
    desktop_->MoveWindows(moves);
    MovedAsAsked(moves, asked_);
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
    MovedAsAsked(itsMove, asked_);
}

// Only the user's move makes a place the user's. A window is where the session last put
// it, or where the system left it when it told of showing or framing it (shown_), unless
// the user moved it since: a move or a resize the frontend reports that leaves it at
// either of those is the system's, however the window got there and back (a window
// manager's framing reports passing places on the way). The main window's size is fixed
// and only its frame's, so only its place counts.
void Session::TakeUsersPlaces() {
    const WindowPlaces now = desktop_->PlacesNow();
    const auto moved = [](const PixelRect& current, const PixelRect& was, bool sized) {
        return sized ? current != was : current.Left != was.Left || current.Top != was.Top;
    };
    const auto take = [&moved](PixelRect& chosen, bool& isChosen, const PixelRect& current,
                               const PixelRect& shown, const PixelRect& asked, bool sized) {
        if (moved(current, shown, sized) && moved(current, asked, sized)) {
            chosen = current;
            isChosen = true;
        }
    };
    take(chosen_.MainWindow, isChosen_.MainWindow, now.MainWindow, shown_.MainWindow,
         asked_.MainWindow, false);
    take(chosen_.MobBar, isChosen_.MobBar, now.MobBar, shown_.MobBar, asked_.MobBar, true);
    take(chosen_.CureBar, isChosen_.CureBar, now.CureBar, shown_.CureBar, asked_.CureBar, true);
    take(chosen_.CureButton, isChosen_.CureButton, now.CureButton, shown_.CureButton,
         asked_.CureButton, true);
    if (now.HistoryWindow && now.HistoryWindow != shown_.HistoryWindow &&
        now.HistoryWindow != asked_.HistoryWindow) {
        chosen_.HistoryWindow = now.HistoryWindow;
    }
    // Maximizing keeps the place the history is restored to, which PlacesNow still gives.
    // A frontend gives the state it was put in at once, shown or not: any other change of
    // it is the user's, back to the one asked for too.
    if (now.HistoryMaximized != shown_.HistoryMaximized) {
        chosen_.HistoryMaximized = now.HistoryMaximized;
        historyMaximizedChosen_ = true;
    }
    shown_ = now;
}

// A held file is tried again whenever the session would keep a change, and at least at
// every settle time until it can be read; nothing is written over it meanwhile.
void Session::KeepNow() {
    timers_.settle.SetEnabled(false);
    if (desktop_ != nullptr) {
        TakeUsersPlaces();
    }
    if (memory_ == nullptr) {
        return;
    }
    if (memory_->Held()) {
        const std::optional<RememberedState> recalled =
            memory_->RecallHeld(StateNow(), desktop_->Keeping(), desktop_->ScreenAreas());
        if (!recalled) {
            timers_.settle.SetEnabled(true);
            return;
        }
        TakeRecalled(*recalled);
    }
    memory_->Keep(StateNow());
    ShowFileNotice();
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

void Session::BindCureKey(const std::optional<input::KeyChord>& chosen) {
    cureKeyChosen_ = chosen;
    const bool bound = chosen && chosen->key != input::Key::None;
    cureKey_.Bind(bound ? chosen : std::nullopt);
    view_.ShowCureKey(cureKey_.Bound());
}

void Session::SetCureKey(std::optional<input::KeyChord> chord) {
    if (chord != cureKey_.Bound()) {
        // Taken away, the binding is written as none: the file's old key must not
        // come back at the next start.
        BindCureKey(chord ? chord : input::KeyChord{});
        KeepNow();
    }
}

bool Session::CureKeyDown(const input::KeyPress& press) {
    switch (cureKey_.KeyDown(press)) {
    case input::CureKeyPresses::Down::NotTheCureKey:
        return false;
    case input::CureKeyPresses::Down::Press:
        // A locked button takes no press: the reuse timer runs exactly while it is.
        if (!timers_.reuse.Enabled()) {
            StartCure();
        }
        return true;
    case input::CureKeyPresses::Down::Swallowed:
        return true;
    }
    return false;
}

bool Session::CureKeyUp(const input::KeyPress& release) {
    return cureKey_.KeyUp(release);
}

void Session::KeyboardLost() {
    cureKey_.LetGo();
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
    // A file still held is not waited for any longer.
    timers_.settle.SetEnabled(false);
    if (memory_ != nullptr) {
        memory_->Close(StateNow());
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
