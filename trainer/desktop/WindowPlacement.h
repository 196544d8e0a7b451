// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/desktop/PerWindow.h"
#include "trainer/desktop/PixelRect.h"
#include "trainer/desktop/WindowMetrics.h"

#include <optional>
#include <vector>

namespace trainer {

// The windows' outer rectangles, in screen pixels. The main window and the floating
// windows always have one. The history has one as the settings file keeps it, its outer
// top-left corner and the size inside its frame (RememberedState); in OuterPlaces its
// outer rectangle like the others'. A frontend always says where it is; the session puts
// it nowhere until the user has given it a place, and it opens where the system puts it.
struct WindowPlaces : PerWindow<std::optional<PixelRect>> {
    // Maximized (or minimized from maximized), the history's place is the one it is
    // restored to; the system keeps a maximized window on its screen.
    bool HistoryMaximized = false;
};

// New places for some of the windows' outer rectangles; the others stay.
using WindowMoves = PerWindow<std::optional<PixelRect>>;

// The screens and the program's windows on them, as a frontend knows them.
class SessionDesktop {
public:
    virtual ~SessionDesktop() = default;
    // The usable area of each screen, outside panels and task bars.
    virtual std::vector<PixelRect> ScreenAreas() const = 0;
    // The windows' sizes and parts the session needs to know what of each a place must
    // leave on a screen (KeepingOf).
    virtual WindowMetrics Metrics() const = 0;
    // Where the windows are, as a next run should find them.
    virtual WindowPlaces PlacesNow() const = 0;
    // Puts each window at a place given as PlacesNow() gives it.
    virtual void PlaceWindows(const WindowPlaces& places) = 0;
    // Each window's outer rectangle on the screens as it is now, frame included, in the
    // screens' pixels.
    virtual WindowPlaces OuterPlaces() const = 0;
    // Moves each window given a place in `moves` there, the top-left corner of its outer
    // rectangle (a move never changes a window's size).
    virtual void MoveWindows(const WindowMoves& moves) = 0;
    // Whether `window` is open on the desktop (hidden and closed are not; an icon is).
    virtual bool IsShowing(ProgramWindow window) const = 0;
    // Hides `window`, or shows it without taking the focus: shown anew whatever hid it
    // meanwhile, a window manager's iconify included.
    virtual void SetShowing(ProgramWindow window, bool shown) = 0;
};

// Where the program's windows go on the screens, and which of their places are the
// user's: a window the user put somewhere goes to that place as far as the screens
// allow, the others are laid out together as the design has them (FitLayout); the
// floating windows and an open history go with the main window's icon. Nothing is
// placed before Attach.
class WindowPlacement {
public:
    // The windows are on `desktop` from now on, each where it is now, none of them at a
    // place the user chose.
    void Attach(SessionDesktop& desktop);
    SessionDesktop* Desktop() const { return desktop_; }

    // Puts the windows where they are now, the history nowhere until the user gives it a
    // place.
    void PlaceAsTheyAre();
    // Puts the windows at `places`, the last run's: a window whose place differs from
    // the one it has now is the user's. `historyMaximizedGiven`: the user maximized or
    // restored the history in that run.
    void PlaceRecalled(const WindowPlaces& places, bool historyMaximizedGiven);

    // Where the user put the windows, or the design, or the last run.
    const WindowPlaces& Chosen() const { return chosen_; }
    // The user maximized or restored the history, in this run or an earlier one.
    bool HistoryMaximizedChosen() const { return historyMaximizedChosen_; }

    // See the session's verbs of the same names.
    void ScreensChanged();
    void WindowShown(ProgramWindow window);
    void MainWindowMinimized(bool minimized);
    // Takes the places the user moved windows to since they were last taken.
    void TakeUsersPlaces();

private:
    void PlaceChosen();

    SessionDesktop* desktop_ = nullptr;
    // Where the user put the windows (or the design, or the last run), and where they
    // were last put on the screens there are: not the same where a place lies off them.
    WindowPlaces chosen_;
    // Which of the laid-out windows have a place the user chose, kept from an earlier run
    // or given in this one; the others are laid out together.
    PerWindow<bool> isChosen_;
    bool historyMaximizedChosen_ = false;
    // Where the system last left them, as the frontend told.
    WindowPlaces shown_;
    // Where the session itself last put them.
    WindowPlaces asked_;
    bool mainMinimized_ = false;
    bool historyHiddenWithMain_ = false;
};

} // namespace trainer
