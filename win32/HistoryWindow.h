// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/desktop/PixelRect.h"
#include "trainer/history/RemovalHistory.h"
#include "win32/Window.h"

#include <optional>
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
    // its client size, as it was when last neither minimized nor maximized: where a
    // restore brings it back to.
    const trainer::PixelRect& KeptPlace() const { return keptPlace_; }
    // Maximized, or to come back so from an icon, or to open so.
    bool Maximized() const;
    // Puts the window, unless it is maximized, at a place kept as KeptPlace; `maximized`:
    // a hidden window opens maximized over it, on the screen it lies on.
    void PlaceAt(const std::optional<trainer::PixelRect>& kept, bool maximized);
    // Shows the window as it was left, out of an icon too, or maximized as placed.
    void Open();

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
    // What the layout measures in the window's font.
    void MeasureText();
    void DpiChanged() override;
    SIZE StartingSize() const;
    void PlaceButton(BOOL repaint);
    void Paint(HDC dc, const RECT& client) override;
    void AskWhereToSave();
    void KeepPlace();
    void PutAt(const trainer::PixelRect& kept);
    void PutBackSoon();
    void PutBack();

    const trainer::history::RemovalHistory& history_;
    int textHeight_ = 0;
    int lineHeight_ = 0;
    int figuresWidth_ = 0;
    HWND saveButton_ = nullptr;
    trainer::PixelRect keptPlace_;
    bool opensMaximized_ = false;
    // Maximized, or minimized from maximized: whatever makes it a normal window again is
    // a restore.
    bool restoresFromMaximized_ = false;
    // Restored from maximized, and to be put back at this place, its place meanwhile.
    std::optional<trainer::PixelRect> putBackTo_;
};
