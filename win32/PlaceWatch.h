// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <windows.h>

// Tells when a window's place or size has settled after the user changed it: at the end
// of the system's move or size loop (WM_EXITSIZEMOVE), or, for a change made without
// one, once the window has kept still for a moment. Wine on X leaves the moving of a
// framed window to the window manager, which drags it without any loop of Windows'.
// The window hands it every message it gets.
class PlaceWatch {
public:
    void SetOnSettled(std::function<void()> settled) { settled_ = std::move(settled); }

    void Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    std::function<void()> settled_;
    bool inMoveLoop_ = false;
};
