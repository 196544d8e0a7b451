// SPDX-License-Identifier: MIT
#include "win32/PlaceWatch.h"

namespace {

// A window timer's identifier, clear of those the program's windows use themselves.
constexpr UINT_PTR kStillTimer = 0x504C;
constexpr UINT kStillMs = 300;

} // namespace

void PlaceWatch::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ENTERSIZEMOVE:
        inMoveLoop_ = true;
        break;
    case WM_EXITSIZEMOVE:
        inMoveLoop_ = false;
        KillTimer(window, kStillTimer);
        if (settled_) {
            settled_();
        }
        break;
    case WM_WINDOWPOSCHANGED: {
        const auto& change = *reinterpret_cast<const WINDOWPOS*>(lParam);
        const bool moved = (change.flags & SWP_NOMOVE) == 0 || (change.flags & SWP_NOSIZE) == 0;
        if (moved && !inMoveLoop_ && IsIconic(window) == FALSE && settled_) {
            SetTimer(window, kStillTimer, kStillMs, nullptr);
        }
        break;
    }
    case WM_TIMER:
        if (wParam == kStillTimer) {
            KillTimer(window, kStillTimer);
            if (settled_) {
                settled_();
            }
        }
        break;
    default:
        break;
    }
}
