// SPDX-License-Identifier: MIT
#pragma once

#include "DesignState.h"
#include "trainer/desktop/WindowPlacement.h"

#include <optional>
#include <vector>

namespace trainer::sim {

// A desktop of one screen whose windows are wherever they were last put. Like the
// Windows program's, it may keep a floating window's size as at 100 % while the window
// is scaled on the screen.
class FakeDesktop final : public SessionDesktop {
public:
    std::vector<PixelRect> ScreenAreas() const override { return screens; }
    WindowMetrics Metrics() const override {
        WindowMetrics metrics;
        metrics.MainCaption = 30;
        metrics.HistoryCaption = 30;
        metrics.CureButtonOuter = {87, 41};
        metrics.CureButtonHandle = {47, 4, 36, 33};
        return metrics;
    }
    WindowPlaces PlacesNow() const override { return places; }
    void PlaceWindows(const WindowPlaces& placed) override {
        // A window given no place stays where it is.
        const std::optional<PixelRect> history = places[ProgramWindow::HistoryWindow];
        places = placed;
        if (!placed[ProgramWindow::HistoryWindow]) {
            places[ProgramWindow::HistoryWindow] = history;
        }
        ++placings;
    }
    WindowPlaces OuterPlaces() const override {
        WindowPlaces outer = places;
        std::optional<PixelRect>& history = outer[ProgramWindow::HistoryWindow];
        // As in the Qt program, the history is kept on the screens only while it shows.
        if (!showing[ProgramWindow::HistoryWindow]) {
            history.reset();
        }
        // Maximized, its frame reaches past the screen's edges, as on Windows.
        if (history && outer.HistoryMaximized) {
            const PixelRect& screen = screens.front();
            history = {screen.Left - 8, screen.Top - 8, screen.Width + 16, screen.Height + 16};
        }
        for (const ProgramWindow floating : kFloatingWindows) {
            outer[floating]->Width = outer[floating]->Width * scalePercent / 100;
            outer[floating]->Height = outer[floating]->Height * scalePercent / 100;
        }
        return outer;
    }
    void MoveWindows(const WindowMoves& moves) override {
        for (const ProgramWindow window : kProgramWindows) {
            if (places[window] && moves[window]) {
                places[window]->Left = moves[window]->Left;
                places[window]->Top = moves[window]->Top;
            }
        }
    }
    bool IsShowing(ProgramWindow window) const override { return showing[window]; }
    void SetShowing(ProgramWindow window, bool shown) override {
        showing[window] = shown;
        ++showings[window];
    }

    // The history window, never shown, is where a new window is at its own size.
    WindowPlaces places{{kDesignState.MainWindow, kDesignState.MobBar, kDesignState.CharBar,
                         kDesignState.CureButton, PixelRect{0, 0, 720, 480}}};
    std::vector<PixelRect> screens{{0, 0, 1600, 1000}};
    int scalePercent = 100;
    // The history opens only when the player asks for it.
    PerWindow<bool> showing{true, true, true, true, false};
    // How often the session showed or hid each window.
    PerWindow<int> showings;
    int placings = 0;
};

} // namespace trainer::sim
