// SPDX-License-Identifier: MIT
#include "win32/Program.h"

#include "trainer/Design.h"
#include "trainer/input/CureKeyTexts.h"
#include "trainer/text/Texts.h"
#include "win32/Clipboard.h"
#include "win32/CureKeyChooser.h"
#include "win32/CureKeyMessages.h"
#include "win32/ErrorBox.h"
#include "win32/ScreenFit.h"

namespace {

// Joins the windows, the session and the message loop. Window events become calls on the session,
// and the session is handed this object, through whose methods results are shown and windows are
// measured, placed, shown and hidden. The constructor connects both directions before Run shows
// the main window, whose first showing starts the session. Places come in two forms: those to
// keep, with floating windows' sizes as at 96 dpi, and plain outer rectangles in screen pixels.
void PlaceWindow(HWND window, const trainer::PixelRect& place, bool withSize) {
    SetWindowPos(window, nullptr, place.Left, place.Top, place.Width, place.Height,
                 SWP_NOZORDER | SWP_NOACTIVATE | (withSize ? 0 : SWP_NOSIZE));
}

POINT ToPoint(trainer::design::Point point) {
    return {point.X, point.Y};
}

SIZE ToSize(trainer::design::Size size) {
    return {size.Width, size.Height};
}

// A floating window's place as the file keeps it: the screen's pixels for the place, the
// size as at 96 dpi (FloatingWindow::DesignOuterSize).
trainer::PixelRect KeptRect(const FloatingWindow& window) {
    const trainer::PixelRect outer = OuterRect(window.Handle());
    const SIZE size = window.DesignOuterSize();
    return {outer.Left, outer.Top, size.cx, size.cy};
}

// Puts a floating window at a kept place, first there (where it takes that monitor's
// DPI), then at its kept size in that DPI's pixels.
void PlaceFloating(const FloatingWindow& window, const trainer::PixelRect& kept) {
    // Moved without its size, since the kept size is in 96 dpi units and not yet in pixels.
    // OuterSizeFor must come after this move, or it would convert for the monitor the window is
    // leaving.
    PlaceWindow(window.Handle(), kept, false);
    const SIZE size = window.OuterSizeFor({kept.Width, kept.Height});
    PlaceWindow(window.Handle(), {kept.Left, kept.Top, size.cx, size.cy}, true);
}

void MoveOuterTo(HWND window, const std::optional<trainer::PixelRect>& place) {
    // An empty place leaves the window where it is.
    if (place) {
        PlaceWindow(window, *place, false);
    }
}

// The height of a window's caption: from its outer top edge to its client area.
int CaptionBottom(HWND window) {
    RECT outer;
    GetWindowRect(window, &outer);
    POINT client{0, 0};
    ClientToScreen(window, &client);
    // Both values are in screen coordinates, so the difference holds wherever the window is: an
    // outer top at 100 and a client origin at 131 give 31.
    return client.y - outer.top;
}

} // namespace

Program::Program(int showCommand, const std::wstring& settingsFile)
    : showCommand_(showCommand), session_(timers_, *this), mainWindow_(MainEvents()),
      mobBarWindow_(ToPoint(trainer::design::kMobBarPlace), ToSize(trainer::design::kMobBarSize),
                    session_.MobBar()),
      charBarWindow_(ToPoint(trainer::design::kCharBarPlace), ToSize(trainer::design::kCharBarSize),
                     session_.CharBar()),
      cureButtonWindow_([this] { session_.StartCure(); }) {
    // The handlers are set in the body, when every window they refresh has been built.
    session_.MobBar().SetOnChange([this] { mobBarWindow_.Refresh(); });
    session_.CharBar().SetOnChange([this] { charBarWindow_.Refresh(); });
    session_.History().SetOnChange([this] { historyWindow_.Refresh(); });
    // The floating windows give up their topmost place while an error box is open, so they can't
    // cover it, and take it back when it closes.
    error_box::Install(mainWindow_.Handle(), [this](bool boxOpen) { SetFloatingOnTop(!boxOpen); });
    // With no settings file there is no memory_, and the session is only given this object to show
    // itself on.
    if (!settingsFile.empty()) {
        memory_.emplace(settingsFile);
        session_.Remember(memory_->Memory(), *this);
    } else {
        session_.ShowOn(*this);
    }
    // Connected after Remember or ShowOn, so moves made to these windows during those calls are
    // not reported as new ones. The casts give the list one pointer type.
    for (FloatingWindow* window : {static_cast<FloatingWindow*>(&mobBarWindow_),
                                   static_cast<FloatingWindow*>(&charBarWindow_),
                                   static_cast<FloatingWindow*>(&cureButtonWindow_)}) {
        window->SetOnPlaceChanges([this] { session_.WindowMoved(); },
                                  [this] { session_.WindowsPlaced(); });
    }
    historyWindow_.SetOnPlaceChanges([this] { session_.WindowMoved(); },
                                     [this] { session_.WindowsPlaced(); });
}

Program::~Program() {
    // Close is also called when the main window closes, when the user's session ends and when
    // Run's loop ends, so it must bear being called again. The handlers are cleared after it
    // because they reach windows that are destroyed once this body ends.
    session_.Close();
    session_.MobBar().SetOnChange(nullptr);
    session_.CharBar().SetOnChange(nullptr);
    session_.History().SetOnChange(nullptr);
    error_box::Uninstall();
}

// Called while the program's members are still being built, so it only stores `this` in the
// handlers and uses no member itself.
MainWindowEvents Program::MainEvents() {
    MainWindowEvents events;
    events.shown = [this] { session_.Start(); };
    events.repeatToggled = [this](bool ticked) { session_.SetRepeating(ticked); };
    events.pauseChanged = [this](int seconds) { session_.SetPause(seconds); };
    events.mobCastTimeChanged = [this](double seconds) { session_.SetMobCastTime(seconds); };
    events.charCastTimeChanged = [this](double seconds) { session_.SetCharCastTime(seconds); };
    events.reuseTimeChanged = [this](double seconds) { session_.SetReuseTime(seconds); };
    events.resetClicked = [this] { session_.ClearStatistics(); };
    events.copyClicked = [this] {
        const std::string text = trainer::JoinLines(session_.StatisticsLines());
        // With no statistics the clipboard keeps what it has.
        if (!text.empty()) {
            CopyTextToClipboard(mainWindow_.Handle(), text);
        }
    };
    events.minimizedChanged = [this](bool minimized) { session_.MainWindowMinimized(minimized); };
    events.historyRequested = [this] { ShowHistory(); };
    events.cureKeyRequested = [this] { ChooseCureKey(); };
    events.keyboardLost = [this] { session_.KeyboardLost(); };
    events.screensChanged = [this] { session_.ScreensChanged(); };
    events.moved = [this] { session_.WindowMoved(); };
    events.placed = [this] { session_.WindowsPlaced(); };
    events.closed = [this] {
        session_.Close();
        // Ends the loop in Run, with 0 as the exit code that Run returns.
        PostQuitMessage(0);
    };
    events.sessionEnding = [this] { session_.Close(); };
    return events;
}

int Program::Run() {
    mainWindow_.Show(showCommand_);
    MSG message;
    // GetMessageW gives 0 for WM_QUIT and -1 for an error; both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // The order decides who gets a key: the cure's key first, then the main window's
        // accelerator, then the dialog keys. IsDialogMessageW dispatches the messages it takes, so
        // placed earlier it would keep keys from the other two, and what it took must not be
        // dispatched again below.
        if (TakeCureKey(message, session_)) {
            continue;
        }
        if (mainWindow_.TranslateKey(message)) {
            continue;
        }
        // The main window's keys: Tab between its controls.
        if (IsDialogMessageW(mainWindow_.Handle(), &message) != FALSE) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    session_.Close();
    return static_cast<int>(message.wParam);
}

void Program::ChooseCureKey() {
    // Without a choice the session keeps the key it has.
    if (const std::optional<CureKeyChooser::Choice> chosen =
            CureKeyChooser::Choose(mainWindow_.Handle(), session_.CureKey())) {
        session_.SetCureKey(*chosen);
    }
}

void Program::ShowCureKey(const std::optional<trainer::input::KeyChord>& bound) {
    mainWindow_.ShowCureKeyItem(trainer::input::texts::MenuItem(bound));
}

std::vector<trainer::PixelRect> Program::ScreenAreas() const {
    return ScreenWorkAreas();
}

trainer::WindowMetrics Program::Metrics() const {
    using enum trainer::ProgramWindow;
    trainer::WindowMetrics metrics;
    const auto smallest = [](const FloatingWindow& window) {
        const SIZE size = window.SmallestSize();
        return trainer::PixelSize{size.cx, size.cy};
    };
    metrics.Smallest[MobBar] = smallest(mobBarWindow_);
    metrics.Smallest[CharBar] = smallest(charBarWindow_);
    metrics.Smallest[CureButton] = smallest(cureButtonWindow_);
    metrics.MainCaption = CaptionBottom(mainWindow_.Handle());
    metrics.HistoryCaption = CaptionBottom(historyWindow_.Handle());
    const trainer::PixelRect cureWindow = OuterRect(cureButtonWindow_.Handle());
    metrics.CureButtonOuter = {cureWindow.Width, cureWindow.Height};
    // Turned from edges into a corner and a size: left 4 and right 20 give a width of 16.
    const RECT handle = cureButtonWindow_.DragHandle();
    metrics.CureButtonHandle = {handle.left, handle.top, handle.right - handle.left,
                                handle.bottom - handle.top};
    return metrics;
}

trainer::WindowPlaces Program::PlacesNow() const {
    const RECT& main = mainWindow_.RestorePlace();
    // The list goes by position: main window, mob bar, char bar, cure button, history.
    // PlaceWindows reads the same places by ProgramWindow, so the two orders must agree.
    return {
        {trainer::PixelRect{main.left, main.top, main.right - main.left, main.bottom - main.top},
         KeptRect(mobBarWindow_), KeptRect(charBarWindow_), KeptRect(cureButtonWindow_),
         historyWindow_.KeptPlace()},
        historyWindow_.Maximized()};
}

void Program::PlaceWindows(const trainer::WindowPlaces& places) {
    using enum trainer::ProgramWindow;
    // The first four places must be present, or value() throws; the history's is passed on even
    // when empty. The main window is only moved and keeps its size.
    PlaceWindow(mainWindow_.Handle(), places[MainWindow].value(), false);
    PlaceFloating(mobBarWindow_, places[MobBar].value());
    PlaceFloating(charBarWindow_, places[CharBar].value());
    PlaceFloating(cureButtonWindow_, places[CureButton].value());
    historyWindow_.PlaceAt(places[HistoryWindow], places.HistoryMaximized);
}

// Unlike PlacesNow, this takes each window's rectangle as it is at the moment, in screen pixels,
// with no conversion to 96 dpi and no restore place for a minimized main window.
trainer::WindowPlaces Program::OuterPlaces() const {
    return {{OuterRect(mainWindow_.Handle()), OuterRect(mobBarWindow_.Handle()),
             OuterRect(charBarWindow_.Handle()), OuterRect(cureButtonWindow_.Handle()),
             OuterRect(historyWindow_.Handle())},
            historyWindow_.Maximized()};
}

void Program::MoveWindows(const trainer::WindowMoves& moves) {
    using enum trainer::ProgramWindow;
    MoveOuterTo(mainWindow_.Handle(), moves[MainWindow]);
    MoveOuterTo(mobBarWindow_.Handle(), moves[MobBar]);
    MoveOuterTo(charBarWindow_.Handle(), moves[CharBar]);
    MoveOuterTo(cureButtonWindow_.Handle(), moves[CureButton]);
    MoveOuterTo(historyWindow_.Handle(), moves[HistoryWindow]);
}

bool Program::IsShowing(trainer::ProgramWindow window) const {
    return IsWindowVisible(windows_[window]->Handle()) != FALSE;
}

void Program::SetShowing(trainer::ProgramWindow window, bool shown) {
    const HWND handle = windows_[window]->Handle();
    // A window to be shown is hidden first as well, then shown anew. Neither show command below
    // activates it, unlike ShowHistory, which brings the history to the front.
    ShowWindow(handle, SW_HIDE);
    if (!shown) {
        return;
    }
    // The history keeps its maximized state; a floating window comes out of an icon.
    ShowWindow(handle,
               window == trainer::ProgramWindow::HistoryWindow ? SW_SHOWNA : SW_SHOWNOACTIVATE);
}

void Program::ShowHistory() {
    historyWindow_.Open();
    SetForegroundWindow(historyWindow_.Handle());
}

// Covers just the three floating windows; the error box handler calls it with false when a box
// opens and true when it closes.
void Program::SetFloatingOnTop(bool onTop) {
    mobBarWindow_.SetStayOnTop(onTop);
    charBarWindow_.SetStayOnTop(onTop);
    cureButtonWindow_.SetStayOnTop(onTop);
}

void Program::ShowSettings(const trainer::Settings& settings) {
    mainWindow_.ShowSettings(settings);
}

void Program::ShowFileNotice(const std::string& caption, const std::string& detail) {
    mainWindow_.ShowFileNotice(caption, detail);
}

void Program::ShowResult(const std::string& caption, bool visible) {
    mainWindow_.ShowResult(caption, visible);
}

void Program::ShowStatistics(const std::vector<std::string>& lines) {
    mainWindow_.ShowStatistics(lines);
}

// The cure button is a floating window of its own, so its state goes there, while the reset
// button's goes to the main window.
void Program::SetCureEnabled(bool enabled) {
    cureButtonWindow_.SetCureEnabled(enabled);
}

void Program::SetResetEnabled(bool enabled) {
    mainWindow_.SetResetEnabled(enabled);
}
