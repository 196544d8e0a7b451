// SPDX-License-Identifier: MIT
#include "trainer/desktop/WindowPlacement.h"

#include "trainer/desktop/Layout.h"
#include "trainer/desktop/WindowPlace.h"

namespace trainer {

namespace {

using enum ProgramWindow;

// The history's place is only ever the user's: it is never laid out with the others.
bool IsUsersPlace(ProgramWindow window, const PerWindow<bool>& chosen) {
    return chosen[window] || window == HistoryWindow;
}

// The places to put the windows at first: a chosen one fitted alone, a free one where the
// layout has it, to be fitted with the others once their outer sizes are known.
WindowPlaces FirstPlaces(const std::vector<PixelRect>& screens, const WindowPlaces& places,
                         const PerWindow<bool>& chosen) {
    WindowPlaces first = places;
    for (const ProgramWindow window : kProgramWindows) {
        if (first[window] && IsUsersPlace(window, chosen)) {
            first[window] = FitToScreens(*first[window], screens);
        }
    }
    return first;
}

// The move that brings a window from `outer` onto the screens, if it needs one.
std::optional<PixelRect> MoveOnto(const std::vector<PixelRect>& screens, const PixelRect& outer) {
    if (const PixelRect fitted = FitToScreens(outer, screens); fitted != outer) {
        return fitted;
    }
    return std::nullopt;
}

// The moves that bring the windows from `outer` onto the screens, each alone.
WindowMoves MovesOnto(const std::vector<PixelRect>& screens, const WindowPlaces& outer) {
    WindowMoves moves;
    for (const ProgramWindow window : kProgramWindows) {
        // The system keeps a maximized history on its screen.
        const bool keptBySystem = window == HistoryWindow && outer.HistoryMaximized;
        if (outer[window] && !keptBySystem) {
            moves[window] = MoveOnto(screens, *outer[window]);
        }
    }
    return moves;
}

// The moves that lay the windows out from `outer` (FitLayout): the chosen ones fitted
// alone, the others as a group, the history like a chosen one.
WindowMoves LayoutMoves(const std::vector<PixelRect>& screens, const WindowPlaces& outer,
                        const PerWindow<bool>& chosen) {
    std::vector<LaidOutWindow> windows;
    for (const ProgramWindow window : kLaidOutWindows) {
        windows.push_back({outer[window].value(), chosen[window]});
    }
    const std::vector<PixelRect> laidOut = FitLayout(windows, screens);
    // The history goes onto the screens alone.
    WindowMoves moves = MovesOnto(screens, outer);
    for (std::size_t i = 0; i < kLaidOutWindows.size(); ++i) {
        const ProgramWindow window = kLaidOutWindows[i];
        moves[window].reset();
        if (laidOut[i] != *outer[window]) {
            moves[window] = laidOut[i];
        }
    }
    return moves;
}

// Where `moves` put the windows, in `places`: a place's top-left corner is its outer
// rectangle's in every frontend, and a move keeps the size.
void MovedAsAsked(const WindowMoves& moves, WindowPlaces& places) {
    for (const ProgramWindow window : kProgramWindows) {
        if (places[window] && moves[window]) {
            places[window]->Left = moves[window]->Left;
            places[window]->Top = moves[window]->Top;
        }
    }
}

// Whether a window at `current` is elsewhere than at `was`: the main window's size is
// fixed and only its frame's, so only its place counts.
bool MovedFrom(ProgramWindow window, const PixelRect& current,
               const std::optional<PixelRect>& was) {
    if (!was) {
        return true;
    }
    if (window == MainWindow) {
        return current.Left != was->Left || current.Top != was->Top;
    }
    return current != *was;
}

} // namespace

void WindowPlacement::Attach(SessionDesktop& desktop) {
    desktop_ = &desktop;
    chosen_ = desktop.PlacesNow();
    isChosen_ = {};
}

void WindowPlacement::PlaceAsTheyAre() {
    // Where the history is before it was ever shown is no place at all.
    chosen_[HistoryWindow].reset();
    PlaceChosen();
}

void WindowPlacement::PlaceRecalled(const WindowPlaces& places, bool historyMaximizedGiven) {
    // A window whose kept place is the design's is laid out with the others like one
    // the file has no place for; one the player chose stays chosen.
    for (const ProgramWindow window : kLaidOutWindows) {
        isChosen_[window] = isChosen_[window] || places[window] != chosen_[window];
    }
    chosen_ = places;
    historyMaximizedChosen_ = historyMaximizedChosen_ || historyMaximizedGiven;
    PlaceChosen();
}

// A remembered place is a place asked for like the design's, kept on the usable desktop
// alone; the windows with no chosen place are laid out together (FitLayout). Where that
// moved a window, the place the user chose is still the one remembered, and the window
// goes back there once the screens allow it.
//
// Fitted once more as the windows are then: a frontend's place need not be its window's
// outer rectangle (the frame may come later, a size may be kept in pixels of its own).
void WindowPlacement::PlaceChosen() {
    asked_ = FirstPlaces(desktop_->ScreenAreas(), chosen_, isChosen_);
    desktop_->PlaceWindows(asked_);
    const WindowMoves moves =
        LayoutMoves(desktop_->ScreenAreas(), desktop_->OuterPlaces(), isChosen_);
    desktop_->MoveWindows(moves);
    MovedAsAsked(moves, asked_);
    shown_ = desktop_->PlacesNow();
}

void WindowPlacement::ScreensChanged() {
    // A window manager moves windows by itself when the screens change, before the
    // program hears of it: such a move is not the user's, and is not taken.
    if (desktop_ != nullptr) {
        PlaceChosen();
    }
}

void WindowPlacement::WindowShown(ProgramWindow window) {
    if (desktop_ == nullptr) {
        return;
    }
    WindowMoves itsMove;
    itsMove[window] = MovesOnto(desktop_->ScreenAreas(), desktop_->OuterPlaces())[window];
    desktop_->MoveWindows(itsMove);
    // Where it is now is not the user's doing, whether it moved or the window manager
    // moved it while framing it; another window's move still waiting to be taken stays.
    shown_[window] = desktop_->PlacesNow()[window];
    MovedAsAsked(itsMove, asked_);
}

// Only the user's move makes a place the user's. A window is where the session last put
// it, or where the system left it when it told of showing or framing it (shown_), unless
// the user moved it since: a move or a resize the frontend reports that leaves it at
// either of those is the system's, however the window got there and back (a window
// manager's framing reports passing places on the way).
void WindowPlacement::TakeUsersPlaces() {
    if (desktop_ == nullptr) {
        return;
    }
    const WindowPlaces now = desktop_->PlacesNow();
    for (const ProgramWindow window : kProgramWindows) {
        if (now[window] && MovedFrom(window, *now[window], shown_[window]) &&
            MovedFrom(window, *now[window], asked_[window])) {
            chosen_[window] = now[window];
            isChosen_[window] = true;
        }
    }
    // Maximizing keeps the place the history is restored to, which PlacesNow still gives.
    // A frontend gives the state it was put in at once, shown or not: any other change of
    // it is the user's, back to the one asked for too.
    if (now.HistoryMaximized != shown_.HistoryMaximized) {
        chosen_.HistoryMaximized = now.HistoryMaximized;
        historyMaximizedChosen_ = true;
    }
    shown_ = now;
}

void WindowPlacement::MainWindowMinimized(bool minimized) {
    if (desktop_ == nullptr || minimized == mainMinimized_) {
        return;
    }
    mainMinimized_ = minimized;
    for (const ProgramWindow window : kFloatingWindows) {
        desktop_->SetShowing(window, !minimized);
    }
    // The player closed it or never opened it: it stays closed.
    if (minimized) {
        historyHiddenWithMain_ = desktop_->IsShowing(HistoryWindow);
        if (historyHiddenWithMain_) {
            desktop_->SetShowing(HistoryWindow, false);
        }
    } else if (historyHiddenWithMain_) {
        historyHiddenWithMain_ = false;
        desktop_->SetShowing(HistoryWindow, true);
    }
}

} // namespace trainer
