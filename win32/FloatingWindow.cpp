// SPDX-License-Identifier: MIT
#include "win32/FloatingWindow.h"

#include "win32/ApplicationTitle.h"
#include "win32/Dpi.h"
#include "win32/RuntimeFunction.h"

#include <algorithm>

namespace {

// The move command with the caption's hit-test code: the system's move loop, as if the
// caption had been pressed.
constexpr WPARAM kMoveByCaption = SC_MOVE | HTCAPTION;

// Windows 11 rounds the corners of a window with a sizing frame. A cast bar must stay a
// rectangle, lined up with the game's, so the windows ask for square ones. The
// attribute and its value are Windows 11's (DWMWA_WINDOW_CORNER_PREFERENCE,
// DWMWCP_DONOTROUND); older systems refuse it, and change nothing.
void KeepCornersSquare(HWND window) {
    constexpr DWORD kCornerPreference = 33;
    constexpr int kDoNotRound = 1;
    using SetAttribute = HRESULT(WINAPI*)(HWND, DWORD, LPCVOID, DWORD);
    static const auto setAttribute =
        RuntimeFunction<SetAttribute>(L"dwmapi.dll", "DwmSetWindowAttribute");
    if (setAttribute != nullptr) {
        setAttribute(window, kCornerPreference, &kDoNotRound, sizeof kDoNotRound);
    }
}

} // namespace

bool IsButtonPress(UINT message) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
    case WM_XBUTTONDOWN:
    case WM_XBUTTONDBLCLK:
        return true;
    default:
        return false;
    }
}

Window::CreateParams FloatingWindow::CreateParamsWithSizingFrame(CreateParams params) {
    params.style |= WS_THICKFRAME;
    return params;
}

Window::CreateParams FloatingWindow::FloatingParams(const wchar_t* className, HBRUSH background,
                                                    POINT place, SIZE clientSize) {
    CreateParams params;
    params.className = className;
    params.background = background;
    // A tool window has no taskbar button, no place in the task switcher and no frame
    // of a window manager's. It is owned by no window: Windows keeps a window that an
    // other one owns above that one, and Wine then keeps it topmost for good.
    params.exStyle = WS_EX_TOOLWINDOW;
    params.style = WS_POPUP | WS_CLIPCHILDREN;
    // Never shown on the window, the caption names the program where Windows lists its
    // windows, as on the screen of programs that keep a shut-down waiting.
    params.caption = kApplicationTitle.c_str();
    params = CreateParamsWithSizingFrame(params);

    // The design's place and size are design pixels at the DPI of the monitor there.
    const UINT dpi = dpi::AtPoint(place);
    const SIZE scaledClient = dpi::Scale(clientSize, dpi);
    RECT outer{0, 0, scaledClient.cx, scaledClient.cy};
    dpi::AdjustWindowRect(outer, params.style, params.exStyle, dpi);
    params.x = dpi::Scale(place.x, dpi);
    params.y = dpi::Scale(place.y, dpi);
    params.width = outer.right - outer.left;
    params.height = outer.bottom - outer.top;
    return params;
}

SIZE FloatingWindow::SmallestSize() const {
    const SIZE frame = FrameSize(dpi::kDesign);
    return {frame.cx + 1, frame.cy + 1};
}

SIZE FloatingWindow::FrameSize(UINT dpi) const {
    if (dpi == dpi::OfWindow(Handle())) {
        // The frame the window has, which is what counts where the system's frame
        // metrics and its AdjustWindowRectExForDpi disagree (Wine's do).
        RECT outer;
        RECT client;
        GetWindowRect(Handle(), &outer);
        GetClientRect(Handle(), &client);
        return {outer.right - outer.left - client.right, outer.bottom - outer.top - client.bottom};
    }
    RECT outer{0, 0, 0, 0};
    dpi::AdjustWindowRect(outer, static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_STYLE)),
                          static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_EXSTYLE)), dpi);
    return {outer.right - outer.left, outer.bottom - outer.top};
}

SIZE FloatingWindow::DesignOuterSize() const {
    const UINT dpi = dpi::OfWindow(Handle());
    RECT client;
    GetClientRect(Handle(), &client);
    const SIZE designFrame = FrameSize(dpi::kDesign);
    return {dpi::Unscale(client.right, dpi) + designFrame.cx,
            dpi::Unscale(client.bottom, dpi) + designFrame.cy};
}

SIZE FloatingWindow::OuterSizeFor(SIZE designOuter) const {
    const UINT dpi = dpi::OfWindow(Handle());
    const SIZE designFrame = FrameSize(dpi::kDesign);
    const SIZE frame = FrameSize(dpi);
    return {dpi::Scale(designOuter.cx - designFrame.cx, dpi) + frame.cx,
            dpi::Scale(designOuter.cy - designFrame.cy, dpi) + frame.cy};
}

void FloatingWindow::KeepClientOnDesignGrid(WPARAM edge, RECT& sizing) const {
    const UINT dpi = dpi::OfWindow(Handle());
    const SIZE frame = FrameSize(dpi);
    const auto onGrid = [dpi](int client) {
        return dpi::Scale(std::max(1, dpi::Unscale(client, dpi)), dpi);
    };
    const int width = onGrid(sizing.right - sizing.left - frame.cx) + frame.cx;
    const int height = onGrid(sizing.bottom - sizing.top - frame.cy) + frame.cy;
    if (edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT) {
        sizing.left = sizing.right - width;
    } else {
        sizing.right = sizing.left + width;
    }
    if (edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT) {
        sizing.top = sizing.bottom - height;
    } else {
        sizing.bottom = sizing.top + height;
    }
}

void FloatingWindow::ShowFloating() {
    ShowWindow(Handle(), SW_SHOWNOACTIVATE);
}

namespace {

// The virtual key of the button a press message is about, as GetAsyncKeyState knows it:
// the physical button, so swapped buttons swap back.
int PhysicalButton(UINT press, WPARAM pressParam) {
    const bool swapped = GetSystemMetrics(SM_SWAPBUTTON) != 0;
    switch (press) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        return swapped ? VK_RBUTTON : VK_LBUTTON;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        return swapped ? VK_LBUTTON : VK_RBUTTON;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
        return VK_MBUTTON;
    default:
        return GET_XBUTTON_WPARAM(pressParam) == XBUTTON1 ? VK_XBUTTON1 : VK_XBUTTON2;
    }
}

} // namespace

bool FloatingWindow::ButtonStillDown(UINT press, WPARAM pressParam) const {
    MSG release;
    if (PeekMessageW(&release, Handle(), WM_LBUTTONUP, WM_MBUTTONDBLCLK, PM_NOREMOVE) != FALSE ||
        PeekMessageW(&release, Handle(), WM_XBUTTONUP, WM_XBUTTONUP, PM_NOREMOVE) != FALSE ||
        PeekMessageW(&release, Handle(), WM_NCLBUTTONUP, WM_NCMBUTTONDBLCLK, PM_NOREMOVE) !=
            FALSE ||
        PeekMessageW(&release, Handle(), WM_NCXBUTTONUP, WM_NCXBUTTONUP, PM_NOREMOVE) != FALSE) {
        return false;
    }
    return (GetAsyncKeyState(PhysicalButton(press, pressParam)) & 0x8000) != 0;
}

void FloatingWindow::DragWindow(UINT press, WPARAM pressParam) {
    // A window manager that is told to move a window after the button is already up
    // (Wine hands the move to it) keeps the window on the pointer until the next click.
    if (!ButtonStillDown(press, pressParam)) {
        return;
    }
    ReleaseCapture();
    SendMessageW(Handle(), WM_SYSCOMMAND, kMoveByCaption, 0);
}

void FloatingWindow::SetStayOnTop(bool onTop) {
    SetWindowPos(Handle(), onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

LRESULT FloatingWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        KeepCornersSquare(Handle());
        break;
    case WM_SIZING:
        KeepClientOnDesignGrid(wParam, *reinterpret_cast<RECT*>(lParam));
        return TRUE;
    case WM_WINDOWPOSCHANGING:
        // A move keeps the size, whatever a snap to a screen's edge or half would make
        // of it; only the sizing frame and a change of scaling resize the window.
        if (moving_ && !TakingNewDpi()) {
            reinterpret_cast<WINDOWPOS*>(lParam)->flags |= SWP_NOSIZE;
        }
        break;
    case WM_CLOSE:
        // Refused: the floating windows go only with the program.
        return 0;
    case WM_QUERYENDSESSION:
        // The same answer to the system's question whether the user may log off or shut
        // down; Windows still lets the user force it.
        return FALSE;
    case WM_ACTIVATEAPP:
        SetStayOnTop(wParam != FALSE);
        break;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_MAXIMIZE) {
            return 0;
        }
        if ((wParam & 0xFFF0) == SC_MOVE) {
            // The move loop runs within this message.
            moving_ = true;
            const LRESULT result = Window::HandleMessage(message, wParam, lParam);
            moving_ = false;
            return result;
        }
        break;
    case WM_NCLBUTTONDOWN:
        // A press on a sizing edge starts the system's resize, which Wine hands to the
        // window manager like a move: after a quick click it would resize with the bare
        // pointer until the next click.
        if (wParam >= HTLEFT && wParam <= HTBOTTOMRIGHT && !ButtonStillDown(WM_LBUTTONDOWN, 0)) {
            return 0;
        }
        break;
    case WM_NCLBUTTONDBLCLK:
        // A double click on a sizing edge would stretch the window to the screen's
        // height; these windows change size only by dragging their edges.
        return 0;
    default:
        break;
    }
    return Window::HandleMessage(message, wParam, lParam);
}
