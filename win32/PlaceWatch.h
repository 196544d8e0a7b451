// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <windows.h>

// Tells when a window's place or size changes: each change made without the system's
// move or size loop as it comes, and the loop's end (WM_EXITSIZEMOVE) as the end of a
// move. Wine on X leaves the moving of a framed window to the window manager, which
// drags it without any loop of Windows', so such a move is a stream of changes whose end
// the receiver finds by waiting for them to stop. The window hands it every message it
// gets.
class PlaceWatch {
public:
    // `moved`: the window moved or changed its size outside a move loop; `placed`: a move
    // loop has ended.
    void SetOnChanges(std::function<void()> moved, std::function<void()> placed) {
        moved_ = std::move(moved);
        placed_ = std::move(placed);
    }

    void Handle(HWND window, UINT message, LPARAM lParam);

private:
    std::function<void()> moved_;
    std::function<void()> placed_;
    bool inMoveLoop_ = false;
};
