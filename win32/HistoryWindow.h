// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/desktop/PixelRect.h"
#include "trainer/history/RemovalHistory.h"
#include "win32/Font.h"
#include "win32/PlaceWatch.h"
#include "win32/Window.h"

#include <functional>
#include <string>

// The history of the run's removals: the strip, the chart and the figures, all as the
// engine gives them, and a button that saves the events to a file the user picks in the
// common save dialog. An ordinary resizable window, laid out in design pixels scaled to
// its monitor's DPI like the program's other windows. It shows what the history holds
// when told to refresh.
class HistoryWindow final : public Window {
public:
    explicit HistoryWindow(const trainer::history::RemovalHistory& history);

    // The history has changed: show it as it is now.
    void Refresh();
    // Writes the history's file to `path`, whole or not at all: what went wrong, or
    // nothing.
    std::string SaveTo(const std::wstring& path) const;
    // Paints the window's content onto `dc` as a repaint shows it on the screen.
    void PaintOn(HDC dc) const;

    // Where the window is as the settings file keeps it: its outer top-left corner and
    // its client size, as it was when last not minimized.
    const trainer::PixelRect& KeptPlace() const { return keptPlace_; }
    // Puts the window at a place kept as KeptPlace.
    void PlaceAt(const trainer::PixelRect& kept);
    // Called at each change of the window's place or size (`moved`), and at the end of a
    // move or a resize the system ran itself (`placed`).
    void SetOnPlaceChanges(std::function<void()> moved, std::function<void()> placed) {
        placeWatch_.SetOnChanges(std::move(moved), std::move(placed));
    }

private:
    struct Places {
        RECT strip;
        RECT chart;
        RECT figures;
        RECT button;
    };

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    Places Layout() const;
    // The least client size at which Layout's places and what is drawn in them keep
    // apart.
    SIZE LeastClientSize() const;
    void LimitSize(MINMAXINFO& limits) const;
    // The font at the window's DPI, and what the layout measures in it.
    void MakeFont();
    void ChangeDpi(UINT dpi, const RECT* suggested);
    SIZE StartingSize() const;
    void PlaceButton(BOOL repaint);
    void Paint();
    void AskWhereToSave();
    void KeepPlace();

    const trainer::history::RemovalHistory& history_;
    UINT dpi_;
    Font font_;
    int textHeight_ = 0;
    int lineHeight_ = 0;
    int figuresWidth_ = 0;
    HWND saveButton_ = nullptr;
    PlaceWatch placeWatch_;
    trainer::PixelRect keptPlace_;
};
