// SPDX-License-Identifier: MIT
#pragma once

#include "qt/CharBarWindow.h"
#include "qt/CureButtonWindow.h"
#include "qt/GeometryWatch.h"
#include "qt/MainWindow.h"
#include "qt/MobBarWindow.h"
#include "qt/PrecisionTimer.h"
#include "qt/PrecisionTimerAdapter.h"
#include "qt/ProgramMemory.h"
#include "qt/StandardTimerAdapter.h"
#include "trainer/TickStampClock.h"
#include "trainer/Trainer.h"
#include "trainer/TrainerView.h"

#include <QTimer>
#include <optional>

// The Qt program: owns the clock, the timers, the four windows and the trainer, made
// complete in that order, and wires them together: every timer's tick and every window's
// signal goes to the trainer, and what the trainer shows goes to the windows. Nothing in
// it is global, so a test can build the whole program as often as it likes.
//
// It remembers the four settings and the windows' places in `settingsFile`
// (ProgramMemory::StandardPath() for the real program): it starts from what the last
// run left there, and keeps every change once it has ended, a setting's step at once, a
// move or a resize once the window has been still for a moment. With no file it
// remembers nothing, as most tests want.
class Program final : public trainer::TrainerView {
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
    trainer::Trainer& Trainer() { return trainer_; }

    TPrecisionTimer& MobTimer() { return mobTimer_; }
    QTimer& PauseTimer() { return pauseTimer_; }
    TPrecisionTimer& CharTimer() { return charTimer_; }
    TPrecisionTimer& ReuseTimer() { return reuseTimer_; }

    void ShowResult(const std::string& caption, bool visible) override;
    void ShowStatistics(const std::vector<std::string>& lines) override;
    void SetCureEnabled(bool enabled) override;
    void SetResetEnabled(bool enabled) override;

private:
    void WireTimers();
    void WireWindows();
    void ShowFloatingWindows(bool shown);
    void Recall();
    void WireMemory();
    void KeepNow();
    // The settings and places the windows were made with, before anything is recalled.
    trainer::RememberedState DesignState() const;
    trainer::RememberedState RememberedNow() const;
    trainer::WindowsKeeping Keeping() const;

    trainer::TickStampClock clock_;

    TPrecisionTimer mobTimer_;   // tMob
    QTimer pauseTimer_;          // tMobCastPause
    TPrecisionTimer charTimer_;  // tChar
    TPrecisionTimer reuseTimer_; // tReuse
    PrecisionTimerAdapter mobTimerSwitch_{mobTimer_};
    StandardTimerAdapter pauseTimerSwitch_{pauseTimer_};
    PrecisionTimerAdapter charTimerSwitch_{charTimer_};
    PrecisionTimerAdapter reuseTimerSwitch_{reuseTimer_};

    MainWindow mainWindow_;             // fMain
    MobBarWindow mobBarWindow_;         // fMobProgressBar
    CharBarWindow charBarWindow_;       // fCharProgressBar
    CureButtonWindow cureButtonWindow_; // fButton

    trainer::Trainer trainer_;
    bool floatingWindowsShown_ = true;

    std::optional<ProgramMemory> memory_;
    // Where the windows opened, and so are until the user moves them.
    trainer::RememberedState opened_;
    GeometryWatch geometryWatch_;
    // A drag or a resize comes as a stream of moves; it has ended when this runs out.
    QTimer keepTimer_;
    // The context of every connection to the trainer: made last and freed first, it ends
    // them all before the trainer goes.
    QObject wiring_;
};
