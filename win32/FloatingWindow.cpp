// SPDX-License-Identifier: MIT
#include "win32/FloatingWindow.h"

namespace {

// The move command with the caption's hit-test code: the system's move loop, as if the
// caption had been pressed.
constexpr WPARAM kMoveByCaption = SC_MOVE | HTCAPTION;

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
    params = CreateParamsWithSizingFrame(params);

    RECT outer{0, 0, clientSize.cx, clientSize.cy};
    AdjustWindowRectEx(&outer, params.style, FALSE, params.exStyle);
    params.x = place.x;
    params.y = place.y;
    params.width = outer.right - outer.left;
    params.height = outer.bottom - outer.top;
    return params;
}

SIZE FloatingWindow::SmallestSize() const {
    RECT outer{0, 0, 1, 1};
    AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_EXSTYLE)));
    return {outer.right - outer.left, outer.bottom - outer.top};
}

void FloatingWindow::ShowFloating() {
    ShowWindow(Handle(), SW_SHOWNOACTIVATE);
}

void FloatingWindow::HideFloating() {
    ShowWindow(Handle(), SW_HIDE);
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
    placeWatch_.Handle(Handle(), message, lParam);
    switch (message) {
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
