// SPDX-License-Identifier: MIT
#include "win32/Program.h"

#include "trainer/WindowPlace.h"
#include "win32/ErrorBox.h"
#include "win32/ScreenFit.h"

namespace {

constexpr POINT kMobBarPlace{498, 516};
constexpr SIZE kMobBarSize{236, 24};
constexpr POINT kCharBarPlace{497, 593};
constexpr SIZE kCharBarSize{234, 25};

trainer::WindowKeeping FloatingKeeping(const FloatingWindow& window) {
    const SIZE smallest = window.SmallestSize();
    return {smallest.cx, smallest.cy, [](const trainer::PixelRect& place) { return place; }};
}

void PlaceWindow(HWND window, const trainer::PixelRect& place, bool withSize) {
    SetWindowPos(window, nullptr, place.Left, place.Top, place.Width, place.Height,
                 SWP_NOZORDER | SWP_NOACTIVATE | (withSize ? 0 : SWP_NOSIZE));
}

} // namespace

Program::Program(int showCommand, const std::wstring& settingsFile)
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
    if (!settingsFile.empty()) {
        memory_.emplace(settingsFile);
        Recall();
        WireMemory();
    }
    FitWindowsToScreens();
}

Program::~Program() {
    StopTimers();
    error_box::Uninstall();
}

void Program::WireTimers() {
    // A cast's end is stamped with the instant of the tick that found its bar full.
    mobTimer_.SetOnTick([this](timing::TickClock::time_point due) {
        clock_.DuringTick(due, [this] { trainer_.OnMobTick(); });
    });
    charTimer_.SetOnTick([this](timing::TickClock::time_point due) {
        clock_.DuringTick(due, [this] { trainer_.OnCharTick(); });
    });
    reuseTimer_.SetOnTick([this](timing::TickClock::time_point) { trainer_.OnReuseTick(); });
}

MainWindowEvents Program::MainEvents() {
    MainWindowEvents events;
    events.shown = [this] { trainer_.EnterStartingState(); };
    events.repeatToggled = [this](bool ticked) { trainer_.SetRepeating(ticked); };
    events.pauseChanged = [this](int seconds) {
        trainer_.SetPause(seconds);
        KeepNow();
    };
    events.mobCastChanged = [this](double seconds) {
        trainer_.SetMobCastTime(seconds);
        KeepNow();
    };
    events.charCastChanged = [this](double seconds) {
        trainer_.SetCureCastTime(seconds);
        KeepNow();
    };
    events.reuseChanged = [this](double seconds) {
        trainer_.SetReuseTime(seconds);
        KeepNow();
    };
    events.resetClicked = [this] { trainer_.ClearStatistics(); };
    events.minimizedChanged = [this](bool minimized) { ShowFloatingWindows(!minimized); };
    events.screensChanged = [this] { FitWindowsToScreens(); };
    events.placed = [this] { KeepNow(); };
    events.closed = [this] {
        // A move that ended just before the close, still waiting to be kept, is kept too.
        KeepNow();
        PostQuitMessage(0);
    };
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

void Program::Recall() {
    const std::vector<trainer::PixelRect> screens = ScreenWorkAreas();
    const trainer::RememberedState state = memory_->Recall(StateNow(), Keeping(), screens);
    mainWindow_.ShowSettings({state.Pause, state.MobCast, state.CharCast, state.Reuse});
    trainer_.SetPause(state.Pause);
    trainer_.SetMobCastTime(state.MobCast);
    trainer_.SetCureCastTime(state.CharCast);
    trainer_.SetReuseTime(state.Reuse);
    // A remembered place is a place asked for like the design's: the same rule keeps it
    // on the usable desktop.
    const auto fitted = [&screens](const trainer::PixelRect& place) {
        return trainer::FitToScreens(place, screens);
    };
    PlaceWindow(mainWindow_.Handle(), fitted(state.MainWindow), false);
    PlaceWindow(mobBarWindow_.Handle(), fitted(state.MobBar), true);
    PlaceWindow(charBarWindow_.Handle(), fitted(state.CharBar), true);
    PlaceWindow(cureButtonWindow_.Handle(), fitted(state.CureButton), true);
}

void Program::WireMemory() {
    for (FloatingWindow* window : {static_cast<FloatingWindow*>(&mobBarWindow_),
                                   static_cast<FloatingWindow*>(&charBarWindow_),
                                   static_cast<FloatingWindow*>(&cureButtonWindow_)}) {
        window->SetOnPlaced([this] { KeepNow(); });
    }
}

void Program::KeepNow() {
    if (memory_) {
        memory_->Keep(StateNow());
    }
}

trainer::RememberedState Program::StateNow() const {
    const trainer::Settings& settings = trainer_.CurrentSettings();
    const RECT& main = mainWindow_.RestorePlace();
    return {settings.Pause,
            settings.MobCast,
            settings.CharCast,
            settings.Reuse,
            {main.left, main.top, main.right - main.left, main.bottom - main.top},
            OuterRect(mobBarWindow_.Handle()),
            OuterRect(charBarWindow_.Handle()),
            OuterRect(cureButtonWindow_.Handle())};
}

trainer::WindowsKeeping Program::Keeping() const {
    // The main window is taken by its caption, which lies between its outer top edge
    // and its client area.
    RECT outer;
    GetWindowRect(mainWindow_.Handle(), &outer);
    POINT client{0, 0};
    ClientToScreen(mainWindow_.Handle(), &client);
    const int captionBottom = client.y - outer.top;
    const RECT handle = cureButtonWindow_.DragHandle();
    const trainer::PixelRect cureWindow = OuterRect(cureButtonWindow_.Handle());
    // The handle grows with the window: its margins to the window's edges stay.
    const int handleRightMargin = cureWindow.Width - handle.right;
    const int handleBottomMargin = cureWindow.Height - handle.bottom;
    const SIZE cureSmallest = cureButtonWindow_.SmallestSize();
    return {{1, 1,
             [captionBottom](const trainer::PixelRect& place) {
                 return trainer::PixelRect{place.Left, place.Top, place.Width, captionBottom};
             }},
            FloatingKeeping(mobBarWindow_),
            FloatingKeeping(charBarWindow_),
            {cureSmallest.cx, cureSmallest.cy,
             [handle, handleRightMargin, handleBottomMargin](const trainer::PixelRect& place) {
                 return trainer::PixelRect{place.Left + handle.left, place.Top + handle.top,
                                           place.Width - handle.left - handleRightMargin,
                                           place.Height - handle.top - handleBottomMargin};
             }}};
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
