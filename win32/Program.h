// SPDX-License-Identifier: MIT
#pragma once

#include "timing/PrecisionTimer.h"
#include "trainer/CastBar.h"
#include "trainer/RememberedStateFile.h"
#include "trainer/TickStampClock.h"
#include "trainer/Trainer.h"
#include "trainer/TrainerView.h"
#include "win32/CastBarWindow.h"
#include "win32/CureButtonWindow.h"
#include "win32/MainWindow.h"
#include "win32/PrecisionTimerAdapter.h"
#include "win32/ProgramMemory.h"
#include "win32/StandardTimer.h"
#include "win32/WindowOwnerThread.h"

#include <optional>
#include <string>

// The program: owns the clock, the cast bars, the four windows, the timers and the
// trainer, made in the order they depend on each other, and wires them together. The
// windows are views: each shows what it is given and reports what the user does; the
// trainer decides. Every timer stops before anything else goes, so no tick runs into
// a half-freed program.
//
// It remembers the four settings and the windows' places in `settingsFile`
// (ProgramMemory::StandardPath() for the real program): it starts from what the last
// run left there, and keeps every change once it has ended, a setting's step at once, a
// move or a resize when it is over. Without a file (an empty path) it remembers nothing.
class Program final : private trainer::TrainerView {
public:
    // `showCommand` is how the main window first shows (normal, or minimized).
    Program(int showCommand, const std::wstring& settingsFile);
    ~Program() override;

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Runs the message loop until the main window closes; returns the exit code.
    int Run();

private:
    void ShowResult(const std::string& caption, bool visible) override;
    void ShowStatistics(const std::vector<std::string>& lines) override;
    void SetCureEnabled(bool enabled) override;
    void SetResetEnabled(bool enabled) override;

    MainWindowEvents MainEvents();
    void ShowFloatingWindows(bool shown);
    void SetFloatingOnTop(bool onTop);
    void FitWindowsToScreens();
    void WireTimers();
    void StopTimers();
    void Recall();
    void WireMemory();
    void KeepNow();
    // The settings and the windows' places as they are now.
    trainer::RememberedState StateNow() const;
    trainer::WindowsKeeping Keeping() const;

    int showCommand_;
    trainer::TickStampClock clock_;
    trainer::CastBar mobBar_;           // pbMobCast
    trainer::CastBar charBar_;          // pbCharCast
    MainWindow mainWindow_;             // fMain
    CastBarWindow mobBarWindow_;        // fMobProgressBar
    CastBarWindow charBarWindow_;       // fCharProgressBar
    CureButtonWindow cureButtonWindow_; // fButton
    // The precision timers' ticks reach the UI thread through it; it outlives them.
    WindowOwnerThread ownerThread_;
    StandardTimer pauseTimer_;          // tMobCastPause
    timing::PrecisionTimer mobTimer_;   // tMob
    timing::PrecisionTimer charTimer_;  // tChar
    timing::PrecisionTimer reuseTimer_; // tReuse
    PrecisionTimerAdapter mobTimerSwitch_{mobTimer_};
    PrecisionTimerAdapter charTimerSwitch_{charTimer_};
    PrecisionTimerAdapter reuseTimerSwitch_{reuseTimer_};
    trainer::Trainer trainer_;
    std::optional<ProgramMemory> memory_;
};
