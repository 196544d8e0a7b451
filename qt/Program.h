// SPDX-License-Identifier: MIT
#pragma once

#include "qt/CharBarWindow.h"
#include "qt/CureButtonWindow.h"
#include "qt/CureKeyFilter.h"
#include "qt/DesktopWatch.h"
#include "qt/GeometryWatch.h"
#include "qt/HistoryWindow.h"
#include "qt/MainWindow.h"
#include "qt/MobBarWindow.h"
#include "qt/PrecisionTimer.h"
#include "qt/ProgramMemory.h"
#include "qt/ProgramTimers.h"
#include "qt/platform/WindowSystem.h"
#include "trainer/Session.h"

#include <QTimer>
#include <memory>
#include <optional>

// The Qt program: creates the session, which makes its timers through this program's
// factory, and the five windows, in that order, and connects them: every window's
// report goes to the session, and what the session shows goes to the windows. Nothing in it is
// global, so a test can build the whole program as often as it likes.
//
// With a `settingsFile` (ProgramMemory::StandardPath() for the real program) the
// session remembers the settings and the windows' places there; with none it remembers
// nothing, as most tests want.
class Program final : private trainer::SessionView, private trainer::SessionDesktop {
public:
    explicit Program(const QString& settingsFile = QString());
    // Every timer stops before any window goes, so no tick runs into a half-freed program.
    ~Program() override;

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Shows the main window; the floating windows are shown from their creation on.
    void Show();

    MainWindow& Main() { return mainWindow_; }
    MobBarWindow& MobBar() { return mobBarWindow_; }
    CharBarWindow& CharBar() { return charBarWindow_; }
    CureButtonWindow& CureButton() { return cureButtonWindow_; }
    HistoryWindow& History() { return historyWindow_; }
    const trainer::Trainer& Trainer() const { return session_.Training(); }

    PrecisionTimer& MobTimer() { return timers_.Precision(trainer::TimerRole::Mob); }
    QTimer& PauseTimer() { return timers_.Standard(trainer::TimerRole::Pause); }
    PrecisionTimer& CharTimer() { return timers_.Precision(trainer::TimerRole::CharCast); }
    PrecisionTimer& ReuseTimer() { return timers_.Precision(trainer::TimerRole::Reuse); }

private:
    void ShowSettings(const trainer::Settings& settings) override;
    void ShowFileNotice(const std::string& caption, const std::string& detail) override;
    void ShowResult(const std::string& caption, bool visible) override;
    void ShowStatistics(const std::vector<std::string>& lines) override;
    void SetCureEnabled(bool enabled) override;
    void SetResetEnabled(bool enabled) override;
    void ShowCureKey(const std::optional<trainer::input::KeyChord>& bound) override;

    std::vector<trainer::PixelRect> ScreenAreas() const override;
    trainer::WindowMetrics Metrics() const override;
    trainer::WindowPlaces PlacesNow() const override;
    void PlaceWindows(const trainer::WindowPlaces& places) override;
    trainer::WindowPlaces OuterPlaces() const override;
    void MoveWindows(const trainer::WindowMoves& moves) override;
    bool IsShowing(trainer::ProgramWindow window) const override;
    void SetShowing(trainer::ProgramWindow window, bool shown) override;

    // The windows' moves, their showing and the screens' changes go to the session,
    // which keeps the windows on the screens and the user's places in mind.
    void ConnectPlaces();
    void ConnectWindows();
    // Shows the history, or brings it to the front when it is already open.
    void ShowHistory();
    // Opens the chooser of the cure's key over the main window.
    void ChooseCureKey();

    ProgramTimers timers_;
    trainer::Session session_;

    // The one place the platform's window system is chosen, before any window needs it.
    const std::unique_ptr<WindowSystem> windowSystem_ = ChooseWindowSystem();
    MainWindow mainWindow_;             // fMain
    MobBarWindow mobBarWindow_;         // fMobProgressBar
    CharBarWindow charBarWindow_;       // fCharProgressBar
    CureButtonWindow cureButtonWindow_; // fButton
    HistoryWindow historyWindow_{session_.History()};
    const trainer::PerWindow<QWidget*> windows_{&mainWindow_, &mobBarWindow_, &charBarWindow_,
                                                &cureButtonWindow_, &historyWindow_};

    std::optional<ProgramMemory> memory_;
    GeometryWatch geometryWatch_;
    DesktopWatch desktopWatch_;
    CureKeyFilter cureKeyFilter_{session_};
    // The context of every connection to the session: made last and freed first, it ends
    // them all before the session goes.
    QObject wiring_;
};
