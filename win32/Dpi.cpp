// SPDX-License-Identifier: MIT
#include "win32/Dpi.h"

#include "win32/RuntimeFunction.h"

#include <cstdlib>

namespace {

// Converts between design pixels and a monitor's pixels and asks Windows for values that depend on
// the DPI. Each newer system function is looked up on first use and kept in a static; where it is
// null, the DPI queries fall back to SystemDpi and the frame functions to their older calls
// without a DPI. SystemDpi in turn falls back to the screen's device context and at last to 96.
UINT SystemDpi() {
    using GetDpiForSystemFn = UINT(WINAPI*)();
    static const auto getDpiForSystem =
        RuntimeFunction<GetDpiForSystemFn>(L"user32.dll", "GetDpiForSystem");
    if (getDpiForSystem != nullptr) {
        return getDpiForSystem();
    }
    HDC screen = GetDC(nullptr);
    const int logPixels = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return logPixels > 0 ? static_cast<UINT>(logPixels) : dpi::kDesign;
}

} // namespace

namespace dpi {

UINT OfWindow(HWND window) {
    using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow =
        RuntimeFunction<GetDpiForWindowFn>(L"user32.dll", "GetDpiForWindow");
    if (getDpiForWindow != nullptr && window != nullptr) {
        const UINT windowDpi = getDpiForWindow(window);
        // 0 is the answer for an invalid window handle, and would make every scaled size 0.
        if (windowDpi != 0) {
            return windowDpi;
        }
    }
    return SystemDpi();
}

UINT AtPoint(POINT screenPoint) {
    // MDT_EFFECTIVE_DPI: the scaling the user chose for that monitor.
    using GetDpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
    static const auto getDpiForMonitor =
        RuntimeFunction<GetDpiForMonitorFn>(L"shcore.dll", "GetDpiForMonitor");
    if (getDpiForMonitor != nullptr) {
        UINT x = 0;
        UINT y = 0;
        const HMONITOR monitor = MonitorFromPoint(screenPoint, MONITOR_DEFAULTTONEAREST);
        if (SUCCEEDED(getDpiForMonitor(monitor, 0, &x, &y)) && y != 0) {
            return y;
        }
    }
    return SystemDpi();
}

int Scale(int designPixels, UINT dpi) {
    // MulDiv rounds halves away from zero.
    return MulDiv(designPixels, static_cast<int>(dpi), static_cast<int>(kDesign));
}

// At 96 dpi and above this gives back what Scale was given: 11 at 120 dpi scales to 14, and 14
// comes back as 11.2, so 11. The DPI must not be 0, for which MulDiv returns -1.
int Unscale(int pixels, UINT dpi) {
    return MulDiv(pixels, static_cast<int>(kDesign), static_cast<int>(dpi));
}

RECT Scale(const RECT& design, UINT dpi) {
    // Edges are scaled, not widths, so rectangles that share an edge still meet. A width can
    // differ by a pixel: 150 to 260 at 120 dpi becomes 188 to 325, 137 wide, though 110 alone
    // scales to 138.
    return {Scale(design.left, dpi), Scale(design.top, dpi), Scale(design.right, dpi),
            Scale(design.bottom, dpi)};
}

SIZE Scale(SIZE design, UINT dpi) {
    return {Scale(design.cx, dpi), Scale(design.cy, dpi)};
}

void AdjustWindowRect(RECT& rect, DWORD style, DWORD exStyle, UINT dpi) {
    using AdjustForDpiFn = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi =
        RuntimeFunction<AdjustForDpiFn>(L"user32.dll", "AdjustWindowRectExForDpi");
    // The rectangle grows outwards from the client area, so from 0, 0 its left and top can turn
    // negative; callers take differences.
    if (adjustForDpi == nullptr || adjustForDpi(&rect, style, FALSE, exStyle, dpi) == FALSE) {
        AdjustWindowRectEx(&rect, style, FALSE, exStyle);
    }
}

int SystemMetric(int index, UINT dpi) {
    using MetricsForDpiFn = int(WINAPI*)(int, UINT);
    static const auto metricsForDpi =
        RuntimeFunction<MetricsForDpiFn>(L"user32.dll", "GetSystemMetricsForDpi");
    return metricsForDpi != nullptr ? metricsForDpi(index, dpi) : GetSystemMetrics(index);
}

} // namespace dpi
