// SPDX-License-Identifier: MIT
#include "trainer/Session.h"

#include "trainer/Design.h"
#include "trainer/desktop/Layout.h"
#include "trainer/desktop/WindowPlace.h"

namespace trainer {

namespace {

using enum ProgramWindow;

WindowPlaces PlacesOf(const RememberedState& state) {
    return {{state.MainWindow, state.MobBar, state.CharBar, state.CureButton, state.HistoryWindow},
            state.HistoryMaximized.value_or(false)};
}

RememberedState WithPlaces(const Settings& settings, const WindowPlaces& places,
                           bool maximizeChosen, const std::string& saveFolder) {
    std::optional<bool> maximized;
    if (maximizeChosen) {
        maximized = places.HistoryMaximized;
    }
    return {settings.Pause,
            settings.MobCast,
            settings.CharCast,
            settings.Reuse,
            places[MainWindow].value(),
            places[MobBar].value(),
            places[CureBar].value(),
            places[CureButton].value(),
            places[HistoryWindow],
            maximized,
            saveFolder};
}

// The history's place is only ever the user's: it is never laid out with the others.
bool IsUsersPlace(ProgramWindow window, const PerWindow<bool>& chosen) {
    return chosen[window] || window == HistoryWindow;
}

// The places to put the windows at first: a chosen one fitted alone, a free one where the
// layout has it, to be fitted with the others once their outer sizes are known.
WindowPlaces FirstPlaces(const std::vector<PixelRect>& screens, const WindowPlaces& places,
                         const PerWindow<bool>& chosen) {
    WindowPlaces first = places;
    for (const ProgramWindow window : kProgramWindows) {
        if (first[window] && IsUsersPlace(window, chosen)) {
            first[window] = FitToScreens(*first[window], screens);
        }
    }
    return first;
}

// The move that brings a window from `outer` onto the screens, if it needs one.
std::optional<PixelRect> MoveOnto(const std::vector<PixelRect>& screens, const PixelRect& outer) {
    if (const PixelRect fitted = FitToScreens(outer, screens); fitted != outer) {
        return fitted;
    }
    return std::nullopt;
}

// The moves that bring the windows from `outer` onto the screens, each alone.
WindowMoves MovesOnto(const std::vector<PixelRect>& screens, const WindowPlaces& outer) {
    WindowMoves moves;
    for (const ProgramWindow window : kProgramWindows) {
        // The system keeps a maximized history on its screen.
        const bool keptBySystem = window == HistoryWindow && outer.HistoryMaximized;
        if (outer[window] && !keptBySystem) {
            moves[window] = MoveOnto(screens, *outer[window]);
        }
    }
    return moves;
}

// The moves that lay the windows out from `outer` (FitLayout): the chosen ones fitted
// alone, the others as a group, the history like a chosen one.
WindowMoves LayoutMoves(const std::vector<PixelRect>& screens, const WindowPlaces& outer,
                        const PerWindow<bool>& chosen) {
    std::vector<LaidOutWindow> windows;
    for (const ProgramWindow window : kLaidOutWindows) {
        windows.push_back({outer[window].value(), chosen[window]});
    }
    const std::vector<PixelRect> laidOut = FitLayout(windows, screens);
    // The history goes onto the screens alone.
    WindowMoves moves = MovesOnto(screens, outer);
    for (std::size_t i = 0; i < kLaidOutWindows.size(); ++i) {
        const ProgramWindow window = kLaidOutWindows[i];
        moves[window].reset();
        if (laidOut[i] != *outer[window]) {
            moves[window] = laidOut[i];
        }
    }
    return moves;
}

// Where `moves` put the windows, in `places`: a place's top-left corner is its outer
// rectangle's in every frontend, and a move keeps the size.
void MovedAsAsked(const WindowMoves& moves, WindowPlaces& places) {
    for (const ProgramWindow window : kProgramWindows) {
        if (places[window] && moves[window]) {
            places[window]->Left = moves[window]->Left;
            places[window]->Top = moves[window]->Top;
        }
    }
}

// Whether a window at `current` is elsewhere than at `was`: the main window's size is
// fixed and only its frame's, so only its place counts.
bool MovedFrom(ProgramWindow window, const PixelRect& current,
               const std::optional<PixelRect>& was) {
    if (!was) {
        return true;
    }
    if (window == MainWindow) {
        return current.Left != was->Left || current.Top != was->Top;
    }
    return current != *was;
}

} // namespace

Session::Timers::Timers(TimerFactory& factory, Session& session)
    : mob(factory.MakePrecisionTimer(
          TimerRole::Mob, [&session](TimerFactory::TickDue due) { session.OnMobTick(due); })),
      pause(factory.MakeStandardTimer(TimerRole::Pause,
                                      [&session] { session.trainer_.OnPauseTick(); })),
      cure(factory.MakePrecisionTimer(
          TimerRole::Cure, [&session](TimerFactory::TickDue due) { session.OnCureTick(due); })),
      reuse(factory.MakePrecisionTimer(
          TimerRole::Reuse, [&session](TimerFactory::TickDue) { session.trainer_.OnReuseTick(); })),
      settle(factory.MakeStandardTimer(TimerRole::Settle, [&session] { session.KeepNow(); })) {
    settle->SetInterval(design::kSettleMs);
}

Session::Session(TimerFactory& timers, SessionView& view, TickSource& outsideTicks)
    : timers_(timers, *this), clock_(outsideTicks), view_(view), history_(clock_.Now()),
      trainer_(TrainerParts{mobBar_, cureBar_, *timers_.mob, *timers_.pause, *timers_.cure,
                            *timers_.reuse, view, clock_}) {
    trainer_.SetJudgementObserver(&history_);
}

Session::Session(TimerFactory& timers, SessionView& view)
    : timers_(timers, *this), view_(view), history_(clock_.Now()),
      trainer_(TrainerParts{mobBar_, cureBar_, *timers_.mob, *timers_.pause, *timers_.cure,
                            *timers_.reuse, view, clock_}) {
    trainer_.SetJudgementObserver(&history_);
}

void Session::ShowOn(SessionDesktop& desktop) {
    desktop_ = &desktop;
    chosen_ = desktop.PlacesNow();
    isChosen_ = {};
    // Where the history is before it was ever shown is no place at all.
    chosen_[HistoryWindow].reset();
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
    TakeRecalled(
        memory_->Recall(WithPlaces(trainer_.CurrentSettings(), chosen_, false, saveFolder_),
                        KeepingOf(desktop_->Metrics()), desktop_->ScreenAreas()));
    ShowFileNotice();
    if (memory_->Held()) {
        timers_.settle->SetEnabled(true);
    }
}

// Takes what the memory gave, at the start or once a held file could be read.
void Session::TakeRecalled(const RememberedState& state) {
    saveFolder_ = state.SaveFolder;
    const Settings recalled{state.Pause, state.MobCast, state.CharCast, state.Reuse};
    view_.ShowSettings(recalled);
    trainer_.SetPause(state.Pause);
    trainer_.SetMobCastTime(state.MobCast);
    trainer_.SetCureCastTime(state.CharCast);
    trainer_.SetReuseTime(state.Reuse);
    // A window whose kept place is the design's is laid out with the others like one
    // the file has no place for; one the player chose stays chosen.
    const WindowPlaces places = PlacesOf(state);
    for (const ProgramWindow window : kLaidOutWindows) {
        isChosen_[window] = isChosen_[window] || places[window] != chosen_[window];
    }
    chosen_ = places;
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
    return WithPlaces(trainer_.CurrentSettings(), chosen_, historyMaximizedChosen_, saveFolder_);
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
    itsMove[window] = MovesOnto(desktop_->ScreenAreas(), desktop_->OuterPlaces())[window];
    desktop_->MoveWindows(itsMove);
    // Where it is now is not the user's doing, whether it moved or the window manager
    // moved it while framing it; another window's move still waiting to be taken stays.
    shown_[window] = desktop_->PlacesNow()[window];
    MovedAsAsked(itsMove, asked_);
}

// Only the user's move makes a place the user's. A window is where the session last put
// it, or where the system left it when it told of showing or framing it (shown_), unless
// the user moved it since: a move or a resize the frontend reports that leaves it at
// either of those is the system's, however the window got there and back (a window
// manager's framing reports passing places on the way).
void Session::TakeUsersPlaces() {
    const WindowPlaces now = desktop_->PlacesNow();
    for (const ProgramWindow window : kProgramWindows) {
        if (now[window] && MovedFrom(window, *now[window], shown_[window]) &&
            MovedFrom(window, *now[window], asked_[window])) {
            chosen_[window] = now[window];
            isChosen_[window] = true;
        }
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
    timers_.settle->SetEnabled(false);
    if (desktop_ != nullptr) {
        TakeUsersPlaces();
    }
    if (memory_ == nullptr) {
        return;
    }
    if (memory_->Held()) {
        const std::optional<RememberedState> recalled = memory_->RecallHeld(
            StateNow(), KeepingOf(desktop_->Metrics()), desktop_->ScreenAreas());
        if (!recalled) {
            timers_.settle->SetEnabled(true);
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
    timers_.settle->SetEnabled(false);
    timers_.settle->SetEnabled(true);
}

void Session::WindowsPlaced() {
    KeepNow();
}

void Session::MainWindowMinimized(bool minimized) {
    if (desktop_ == nullptr || minimized == mainMinimized_) {
        return;
    }
    mainMinimized_ = minimized;
    for (const ProgramWindow window : kFloatingWindows) {
        desktop_->SetShowing(window, !minimized);
    }
    // The player closed it or never opened it: it stays closed.
    if (minimized) {
        historyHiddenWithMain_ = desktop_->IsShowing(HistoryWindow);
        if (historyHiddenWithMain_) {
            desktop_->SetShowing(HistoryWindow, false);
        }
    } else if (historyHiddenWithMain_) {
        historyHiddenWithMain_ = false;
        desktop_->SetShowing(HistoryWindow, true);
    }
}

void Session::Close() {
    if (timers_.settle->Enabled()) {
        KeepNow();
    }
    // A file still held is not waited for any longer.
    timers_.settle->SetEnabled(false);
    if (memory_ != nullptr) {
        memory_->Close(StateNow());
    }
    timers_.mob->SetEnabled(false);
    timers_.pause->SetEnabled(false);
    timers_.cure->SetEnabled(false);
    timers_.reuse->SetEnabled(false);
}

// A cast's end is stamped with the instant of the tick that found its bar full.
void Session::OnMobTick(std::chrono::steady_clock::time_point due) {
    clock_.DuringTick(due, [this] { trainer_.OnMobTick(); });
}

void Session::OnCureTick(std::chrono::steady_clock::time_point due) {
    clock_.DuringTick(due, [this] { trainer_.OnCharTick(); });
}

} // namespace trainer
