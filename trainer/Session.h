// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/CastBar.h"
#include "trainer/Settings.h"
#include "trainer/TickCount.h"
#include "trainer/TickStampClock.h"
#include "trainer/Timer.h"
#include "trainer/TimerFactory.h"
#include "trainer/Trainer.h"
#include "trainer/TrainerView.h"
#include "trainer/desktop/PixelRect.h"
#include "trainer/desktop/WindowPlacement.h"
#include "trainer/history/RemovalHistory.h"
#include "trainer/input/CureKey.h"
#include "trainer/memory/RememberedStateFile.h"
#include "trainer/memory/StateMemory.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace trainer {

// What the windows show: the trainer's items and the four settings' boxes.
class SessionView : public TrainerView {
public:
    // Puts the settings' values in their boxes, reporting no change back.
    virtual void ShowSettings(const Settings& settings) = 0;
    // What the player is told of the settings file where they look without being stopped
    // (StateMemory::Notice): the main window's caption, and the whole of it in the tip
    // that window shows when pointed at; an empty `detail` takes the tip away.
    virtual void ShowFileNotice(const std::string& caption, const std::string& detail) = 0;
    // The key the cure is bound to now, where the player looks for it; none shows none.
    virtual void ShowCureKey(const std::optional<input::KeyChord>& bound) { (void)bound; }
};

// One run of the program without its toolkit: the trainer with its cast bars and its
// tick-stamp clock, its timers with every tick routed to it, what the user does, and the
// memory between runs. A frontend gives it a timer factory, a view, its desktop and its
// settings file, and calls its verbs; nothing else of the run lives in a frontend.
class Session {
public:
    // `outsideTicks` is read when no precision tick is running: the machine's monotonic
    // clock in a program, a simulated one in tests. Every part must outlive the session.
    Session(TimerFactory& timers, SessionView& view, TickSource& outsideTicks);
    Session(TimerFactory& timers, SessionView& view);

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The windows are on `desktop`, where the session keeps them on the usable screens
    // from now on: a window the user put somewhere at that place as far as the screens
    // allow, the others laid out together as the design has them (FitLayout). Without
    // this call, or Remember, the session places no window.
    void ShowOn(SessionDesktop& desktop);
    // ShowOn, with the settings and the windows' places kept in `memory` from now on,
    // having first been taken from what the last run left there. Without this call the
    // session remembers nothing. A file another program holds is tried again on the
    // settle timer until it can be read, and taken then (StateMemory::RecallHeld).
    void Remember(StateMemory& memory, SessionDesktop& desktop);

    // The main window was first shown (a program started minimized: first restored). The
    // trainer enters its starting state only now, as the design has it.
    void Start();

    // What the user did.
    void SetRepeating(bool on);
    void SetPause(int seconds);
    void SetMobCastTime(double seconds);
    void SetCharCastTime(double seconds);
    void SetReuseTime(double seconds);
    void ClearStatistics();
    void StartCure();
    // The player bound the cure to `chord`, or took the binding away (none); kept at once.
    void SetCureKey(std::optional<input::KeyChord> chord);
    const std::optional<input::KeyChord>& CureKey() const { return cureKey_.Bound(); }
    // A key went down or up while a window of the program was active. The cure's key
    // does what a press on the cure button does, through StartCure: it starts the cure
    // unless the button is locked; held or repeating, it presses once. Returns whether
    // the event was the cure's key, which the control with the focus must then not see.
    bool CureKeyDown(const input::KeyPress& press);
    bool CureKeyUp(const input::KeyPress& release);
    // No window of the program has the keyboard any more: a key let go meanwhile is
    // not seen, and its next press is one.
    void KeyboardLost();
    // The history was saved in `folder`, where the next save starts; kept at once.
    void SetSaveFolder(const std::string& folder);
    const std::string& SaveFolder() const { return saveFolder_; }
    // A window moved or changed its size, whoever did it; the change is kept once they
    // all keep still. Only a window then found neither where the session put it nor
    // where the system left it (WindowShown) is taken as moved by the user.
    void WindowMoved();
    // A move or a resize has ended for sure (the end of a system's move loop).
    void WindowsPlaced();
    // Screens came, went or changed their size: each window goes to the place the user
    // chose for it, as far as the screens now allow.
    void ScreensChanged();
    // `window` was shown, or a window manager put its frame around it: if it does not lie
    // wholly on the usable screens, it moves onto them. Such a move is not the user's,
    // and does not change the place chosen for the window. The other windows are left
    // alone: one the window manager is bringing back from an icon meanwhile may lie
    // anywhere on its way.
    void WindowShown(ProgramWindow window);
    // The main window went into an icon, or came back from one: the other windows go
    // with it, and an open history comes back with it.
    void MainWindowMinimized(bool minimized);
    // The program is about to end (its main window closed, the user logging off): a
    // change still waiting to be kept is kept; a file another program still holds is
    // left as it is.
    void Close();

    // The statistics lines as last shown, the one copy the copy button takes.
    const std::vector<std::string>& StatisticsLines() const { return trainer_.StatisticsLines(); }

    CastBar& MobBar() { return mobBar_; }   // pbMobCast
    CastBar& CharBar() { return charBar_; } // pbCharCast
    // This run's removal history, from the trainer's judgements, its instants counted
    // from the session's start; the reset button empties it with the statistics.
    history::RemovalHistory& History() { return history_; }
    const Trainer& Training() const { return trainer_; }

    // For the tests that run the trainer's own routines.
    Trainer& Training() { return trainer_; }

private:
    // The timers, made with their ticks routed here; the trainer switches all but the
    // last.
    struct Timers {
        Timers(TimerFactory& factory, Session& session);
        std::unique_ptr<Timer> mob;      // tMob
        std::unique_ptr<Timer> pause;    // tMobCastPause
        std::unique_ptr<Timer> charCast; // tChar
        std::unique_ptr<Timer> reuse;    // tReuse
        std::unique_ptr<Timer>
            settle; // runs out once the windows have kept still for design::kSettleMs
    };

    // The timers' ticks; a precision timer's with the grid instant it was due.
    void OnMobTick(std::chrono::steady_clock::time_point due);
    void OnCharTick(std::chrono::steady_clock::time_point due);
    void Recall();
    void TakeRecalled(const RememberedState& state);
    void ShowFileNotice();
    void BindCureKey(const std::optional<input::KeyChord>& chosen);
    RememberedState StateNow() const;
    void KeepNow();
    // Kept once nothing has changed for design::kSettleMs, or at the end of the run.
    void KeepSoon();

    Timers timers_;
    TickStampClock clock_;
    CastBar mobBar_;
    CastBar charBar_;
    SessionView& view_;
    // Before the trainer, which tells it every judgement: it outlives the trainer.
    history::RemovalHistory history_;
    Trainer trainer_;
    StateMemory* memory_ = nullptr;
    WindowPlacement placement_;
    std::string saveFolder_;
    // As RememberedState::CureKey has it: none until the player chose.
    std::optional<input::KeyChord> cureKeyChosen_;
    input::CureKeyPresses cureKey_;
    std::string fileNoticeShown_;
};

} // namespace trainer
