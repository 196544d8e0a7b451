// SPDX-License-Identifier: MIT
#include "win32/ScreenFit.h"

#include "trainer/desktop/WindowPlace.h"

namespace {

// Turns Win32 rectangles, which hold right and bottom edges, into left, top, width and height, and
// in that form compares a window with the monitors' work areas to move it.
trainer::PixelRect ToPixelRect(const RECT& rect) {
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

BOOL CALLBACK AddWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM areas) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(monitor, &info) != FALSE) {
        reinterpret_cast<std::vector<trainer::PixelRect>*>(areas)->push_back(
            ToPixelRect(info.rcWork));
    }
    // TRUE keeps the enumeration going, so a monitor that gives no information is left out without
    // losing the rest.
    return TRUE;
}

} // namespace

std::vector<trainer::PixelRect> ScreenWorkAreas() {
    std::vector<trainer::PixelRect> areas;
    EnumDisplayMonitors(nullptr, nullptr, &AddWorkArea, reinterpret_cast<LPARAM>(&areas));
    return areas;
}

trainer::PixelRect OuterRect(HWND window) {
    RECT outer;
    GetWindowRect(window, &outer);
    return ToPixelRect(outer);
}

void FitToScreens(HWND window) {
    const trainer::PixelRect place = OuterRect(window);
    const trainer::PixelRect fitted = trainer::FitToScreens(place, ScreenWorkAreas());
    if (fitted != place) {
        // SWP_NOSIZE makes the two zeros ignored: only the position changes.
        SetWindowPos(window, nullptr, fitted.Left, fitted.Top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}
