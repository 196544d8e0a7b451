// SPDX-License-Identifier: MIT
#include "win32/Program.h"

#include "win32/ErrorBox.h"
#include "win32/ScreenFit.h"

namespace {

constexpr POINT kMobBarPlace{498, 516};
constexpr SIZE kMobBarSize{236, 24};
constexpr POINT kCharBarPlace{497, 593};
constexpr SIZE kCharBarSize{234, 25};

} // namespace

Program::Program(int showCommand)
    : showCommand_(showCommand), mainWindow_(MainEvents()),
      mobBarWindow_(kMobBarPlace, kMobBarSize, mobBar_),
      charBarWindow_(kCharBarPlace, kCharBarSize, charBar_),
      cureButtonWindow_([this] { trainer_.StartCure(); }),
      pauseTimer_([this] { trainer_.OnPauseTick(); }), mobTimer_(ownerThread_),
      charTimer_(ownerThread_), reuseTimer_(ownerThread_),
      trainer_(trainer::TrainerParts{mobBar_, charBar_, mobTimerSwitch_, pauseTimer_,
                                     charTimerSwitch_, reuseTimerSwitch_, *this, clock_}) {
    WireTimers();
    mobBar_.SetOnChange([this] { mobBarWindow_.Refresh(); });
    charBar_.SetOnChange([this] { charBarWindow_.Refresh(); });
    error_box::Install(mainWindow_.Handle(), [this](bool boxOpen) { SetFloatingOnTop(!boxOpen); });
    FitWindowsToScreens();
}

Program::~Program() {
    StopTimers();
    error_box::Uninstall();
}

void Program::WireTimers() {
    mobTimer_.SetOnTick([this](timing::TickClock::time_point) { trainer_.OnMobTick(); });
    charTimer_.SetOnTick([this](timing::TickClock::time_point) { trainer_.OnCharTick(); });
    reuseTimer_.SetOnTick([this](timing::TickClock::time_point) { trainer_.OnReuseTick(); });
}

MainWindowEvents Program::MainEvents() {
    MainWindowEvents events;
    events.shown = [this] { trainer_.EnterStartingState(); };
    events.repeatToggled = [this](bool ticked) { trainer_.SetRepeating(ticked); };
    events.pauseChanged = [this](int seconds) { trainer_.SetPause(seconds); };
    events.mobCastChanged = [this](double seconds) { trainer_.SetMobCastTime(seconds); };
    events.charCastChanged = [this](double seconds) { trainer_.SetCureCastTime(seconds); };
    events.reuseChanged = [this](double seconds) { trainer_.SetReuseTime(seconds); };
    events.resetClicked = [this] { trainer_.ClearStatistics(); };
    events.minimizedChanged = [this](bool minimized) { ShowFloatingWindows(!minimized); };
    events.screensChanged = [this] { FitWindowsToScreens(); };
    events.closed = [] { PostQuitMessage(0); };
    return events;
}

int Program::Run() {
    mainWindow_.Show(showCommand_);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // The main window's keys: Tab between its controls.
        if (IsDialogMessageW(mainWindow_.Handle(), &message) != FALSE) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    StopTimers();
    return static_cast<int>(message.wParam);
}

void Program::StopTimers() {
    mobTimer_.SetEnabled(false);
    pauseTimer_.SetEnabled(false);
    charTimer_.SetEnabled(false);
    reuseTimer_.SetEnabled(false);
}

void Program::ShowFloatingWindows(bool shown) {
    for (FloatingWindow* window : {static_cast<FloatingWindow*>(&mobBarWindow_),
                                   static_cast<FloatingWindow*>(&charBarWindow_),
                                   static_cast<FloatingWindow*>(&cureButtonWindow_)}) {
        if (shown) {
            // Shown anew whatever hid it meanwhile, a window manager's iconify included.
            window->HideFloating();
            window->ShowFloating();
        } else {
            window->HideFloating();
        }
    }
}

void Program::SetFloatingOnTop(bool onTop) {
    mobBarWindow_.SetStayOnTop(onTop);
    charBarWindow_.SetStayOnTop(onTop);
    cureButtonWindow_.SetStayOnTop(onTop);
}

void Program::FitWindowsToScreens() {
    FitToScreens(mainWindow_.Handle());
    FitToScreens(mobBarWindow_.Handle());
    FitToScreens(charBarWindow_.Handle());
    FitToScreens(cureButtonWindow_.Handle());
}

void Program::ShowResult(const std::string& caption, bool visible) {
    mainWindow_.ShowResult(caption, visible);
}

void Program::ShowStatistics(const std::vector<std::string>& lines) {
    mainWindow_.ShowStatistics(lines);
}

void Program::SetCureEnabled(bool enabled) {
    cureButtonWindow_.SetCureEnabled(enabled);
}

void Program::SetResetEnabled(bool enabled) {
    mainWindow_.SetResetEnabled(enabled);
}
