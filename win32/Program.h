// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/Session.h"
#include "win32/CastBarWindow.h"
#include "win32/CureButtonWindow.h"
#include "win32/HistoryWindow.h"
#include "win32/MainWindow.h"
#include "win32/ProgramMemory.h"
#include "win32/ProgramTimers.h"
#include "win32/WindowOwnerThread.h"

#include <optional>
#include <string>

// The Windows program: creates the session, which makes its timers through this
// program's factory, and the five windows, in that order, and connects them: every
// window's report goes to the session, and what the session shows goes to the windows. Every timer
// stops before anything else goes, so no tick runs into a half-freed program.
//
// With a `settingsFile` (ProgramMemory::StandardPath() for the real program) the
// session remembers the settings and the windows' places there; without one (an empty
// path) it remembers nothing.
class Program final : private trainer::SessionView, private trainer::SessionDesktop {
public:
    // `showCommand` is how the main window first shows (normal, or minimized).
    Program(int showCommand, const std::wstring& settingsFile);
    ~Program() override;

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Runs the message loop until the main window closes; returns the exit code.
    int Run();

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

    MainWindowEvents MainEvents();
    // Shows the history, or brings it to the front when it is already open.
    void ShowHistory();
    void SetFloatingOnTop(bool onTop);
    // Opens the chooser of the cure's key over the main window, and binds what it gives.
    void ChooseCureKey();

    int showCommand_;
    std::optional<ProgramMemory> memory_;
    // The precision timers' ticks reach the UI thread through it; it outlives them.
    WindowOwnerThread ownerThread_;
    ProgramTimers timers_{ownerThread_};
    trainer::Session session_;
    MainWindow mainWindow_;             // fMain
    CastBarWindow mobBarWindow_;        // fMobProgressBar
    CastBarWindow charBarWindow_;       // fCharProgressBar
    CureButtonWindow cureButtonWindow_; // fButton
    HistoryWindow historyWindow_{session_.History()};
    const trainer::PerWindow<const Window*> windows_{&mainWindow_, &mobBarWindow_, &charBarWindow_,
                                                     &cureButtonWindow_, &historyWindow_};
};
