// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

// The layout is drawn in design pixels, the pixels of a screen at 96 dpi (100 %). The
// program is aware of each monitor's own scaling: a window turns its design pixels into
// its monitor's pixels by the window's DPI / 96, rounded to the nearest pixel (halves
// away from zero) the same way everywhere, and does it again when it moves to a monitor
// with another scaling. The functions of Windows 10 1607 and later are looked up at run
// time; without them every window has the system's DPI.
namespace dpi {

inline constexpr UINT kDesign = 96;

// The DPI of a window, or of the monitor nearest to a point of the screen.
UINT OfWindow(HWND window);
UINT AtPoint(POINT screenPoint);

int Scale(int designPixels, UINT dpi);
// The inverse of Scale, for a value the file keeps in design pixels.
int Unscale(int pixels, UINT dpi);
RECT Scale(const RECT& design, UINT dpi);
SIZE Scale(SIZE design, UINT dpi);

// AdjustWindowRectEx with the frame's metrics at `dpi`.
void AdjustWindowRect(RECT& rect, DWORD style, DWORD exStyle, UINT dpi);
// GetSystemMetrics at `dpi`.
int SystemMetric(int index, UINT dpi);

} // namespace dpi
