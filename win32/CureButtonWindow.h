// SPDX-License-Identifier: MIT
#pragma once

#include "win32/CurePictureBitmap.h"
#include "win32/FloatingWindow.h"

#include <functional>
#include <optional>

// The cure button in a floating window of its own. The button sits at -4, -4 with the
// picture at the top of its face; the window's surface right of it is the handle for
// dragging the window. A press of any mouse button on the button asks for a cure (the
// cure locks the button at once, so no click follows it); while the button is locked
// (disabled) a press on it reaches the window's surface and drags.
class CureButtonWindow final : public FloatingWindow {
public:
    explicit CureButtonWindow(std::function<void()> cureRequested);
    ~CureButtonWindow() override;

    void SetCureEnabled(bool enabled);
    // The surface right of the button that drags the window, in pixels from the window's
    // outer top-left corner.
    RECT DragHandle() const;

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    static LRESULT CALLBACK ButtonProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void CreateButton();
    void CreateHint();
    void DrawButton(const DRAWITEMSTRUCT& item) const;

    void FormCreate();
    void DpiChanged() override;
    void FormMouseDown(UINT press, WPARAM pressParam);
    void sbCureMouseDown();
    void sbCureClick();

    std::function<void()> cureRequested_;
    std::optional<CurePictureBitmap> picture_;
    std::optional<CurePictureBitmap> greyedPicture_;
    HWND cureButton_ = nullptr; // sbCure
    WNDPROC buttonDefaultProcedure_ = nullptr;
    HWND hint_ = nullptr;
};
