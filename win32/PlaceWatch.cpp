// SPDX-License-Identifier: MIT
#include "win32/PlaceWatch.h"

// Splits place changes in two: those inside the system's loop stay quiet until its end is reported
// once, the others are reported singly unless the window is minimized.
void PlaceWatch::Handle(HWND window, UINT message, LPARAM lParam) {
    switch (message) {
    case WM_ENTERSIZEMOVE:
        inMoveLoop_ = true;
        break;
    case WM_EXITSIZEMOVE:
        inMoveLoop_ = false;
        if (placed_) {
            placed_();
        }
        break;
    case WM_WINDOWPOSCHANGED: {
        const auto& change = *reinterpret_cast<const WINDOWPOS*>(lParam);
        // A change of z-order or visibility alone carries both flags.
        const bool moved = (change.flags & SWP_NOMOVE) == 0 || (change.flags & SWP_NOSIZE) == 0;
        if (moved && !inMoveLoop_ && IsIconic(window) == FALSE && moved_) {
            moved_();
        }
        break;
    }
    default:
        break;
    }
}
