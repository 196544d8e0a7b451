// SPDX-License-Identifier: MIT
#include "trainer/Session.h"

#include "trainer/Design.h"

namespace trainer {

namespace {

using enum ProgramWindow;

WindowPlaces PlacesOf(const RememberedState& state) {
    return {{state.MainWindow, state.MobBar, state.CharBar, state.CureButton, state.HistoryWindow},
            state.HistoryMaximized.value_or(false)};
}

RememberedState WithPlaces(const Settings& settings, const WindowPlaces& places,
                           bool maximizeChosen, const std::string& saveFolder,
                           const std::optional<input::KeyChord>& cureKey) {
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
            places[CharBar].value(),
            places[CureButton].value(),
            places[HistoryWindow],
            maximized,
            saveFolder,
            cureKey};
}

} // namespace

Session::Timers::Timers(TimerFactory& factory, Session& session)
    : mob(factory.MakePrecisionTimer(
          TimerRole::Mob, [&session](TimerFactory::TickDue due) { session.OnMobTick(due); })),
      pause(factory.MakeStandardTimer(TimerRole::Pause,
                                      [&session] { session.trainer_.OnPauseTick(); })),
      charCast(factory.MakePrecisionTimer(
          TimerRole::CharCast, [&session](TimerFactory::TickDue due) { session.OnCharTick(due); })),
      reuse(factory.MakePrecisionTimer(
          TimerRole::Reuse, [&session](TimerFactory::TickDue) { session.trainer_.OnReuseTick(); })),
      settle(factory.MakeStandardTimer(TimerRole::Settle, [&session] { session.KeepNow(); })) {
    settle->SetInterval(design::kSettleMs);
}

Session::Session(TimerFactory& timers, SessionView& view, TickSource& outsideTicks)
    : timers_(timers, *this), clock_(outsideTicks), view_(view), history_(clock_.Now()),
      trainer_(TrainerParts{mobBar_, charBar_, *timers_.mob, *timers_.pause, *timers_.charCast,
                            *timers_.reuse, view, clock_}) {
    trainer_.SetJudgementObserver(&history_);
}

Session::Session(TimerFactory& timers, SessionView& view)
    : timers_(timers, *this), view_(view), history_(clock_.Now()),
      trainer_(TrainerParts{mobBar_, charBar_, *timers_.mob, *timers_.pause, *timers_.charCast,
                            *timers_.reuse, view, clock_}) {
    trainer_.SetJudgementObserver(&history_);
}

void Session::ShowOn(SessionDesktop& desktop) {
    placement_.Attach(desktop);
    placement_.PlaceAsTheyAre();
}

void Session::Remember(StateMemory& memory, SessionDesktop& desktop) {
    memory_ = &memory;
    placement_.Attach(desktop);
    Recall();
}

void Session::Recall() {
    // Until now every window is at the design's place.
    SessionDesktop& desktop = *placement_.Desktop();
    TakeRecalled(memory_->Recall(WithPlaces(trainer_.CurrentSettings(), placement_.Chosen(), false,
                                            saveFolder_, cureKeyChosen_),
                                 KeepingOf(desktop.Metrics()), desktop.ScreenAreas()));
    ShowFileNotice();
    if (memory_->Held()) {
        timers_.settle->SetEnabled(true);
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
    trainer_.SetCharCastTime(state.CharCast);
    trainer_.SetReuseTime(state.Reuse);
    placement_.PlaceRecalled(PlacesOf(state), state.HistoryMaximized.has_value());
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
    return WithPlaces(trainer_.CurrentSettings(), placement_.Chosen(),
                      placement_.HistoryMaximizedChosen(), saveFolder_, cureKeyChosen_);
}

// A held file is tried again whenever the session would keep a change, and at least at
// every settle time until it can be read; nothing is written over it meanwhile.
void Session::KeepNow() {
    timers_.settle->SetEnabled(false);
    placement_.TakeUsersPlaces();
    if (memory_ == nullptr) {
        return;
    }
    if (memory_->Held()) {
        const SessionDesktop& desktop = *placement_.Desktop();
        const std::optional<RememberedState> recalled =
            memory_->RecallHeld(StateNow(), KeepingOf(desktop.Metrics()), desktop.ScreenAreas());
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

void Session::SetCharCastTime(double seconds) {
    trainer_.SetCharCastTime(seconds);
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
        if (!timers_.reuse->Enabled()) {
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
    if (placement_.Desktop() == nullptr) {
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

void Session::ScreensChanged() {
    placement_.ScreensChanged();
}

void Session::WindowShown(ProgramWindow window) {
    placement_.WindowShown(window);
}

void Session::MainWindowMinimized(bool minimized) {
    placement_.MainWindowMinimized(minimized);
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
    timers_.charCast->SetEnabled(false);
    timers_.reuse->SetEnabled(false);
}

// A cast's end is stamped with the instant of the tick that found its bar full.
void Session::OnMobTick(std::chrono::steady_clock::time_point due) {
    clock_.DuringTick(due, [this] { trainer_.OnMobTick(); });
}

void Session::OnCharTick(std::chrono::steady_clock::time_point due) {
    clock_.DuringTick(due, [this] { trainer_.OnCharTick(); });
}

} // namespace trainer
