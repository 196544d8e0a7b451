// SPDX-License-Identifier: MIT
#include "win32/CastBarWindow.h"

#include "win32/Utf16.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr COLORREF kFill = RGB(255, 0, 0);
// The inverse of the window's white and of the red fill.
constexpr COLORREF kTextOverBackground = RGB(0, 0, 0);
constexpr COLORREF kTextOverFill = RGB(0, 255, 255);
constexpr int kFontHeight = 15;

std::wstring Tahoma(UINT /*dpi*/) {
    return L"Tahoma";
}

RECT ClientRect(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return client;
}

} // namespace

CastBarWindow::CastBarWindow(POINT place, SIZE clientSize, const trainer::CastBar& bar)
    : bar_(bar) {
    Create(FloatingParams(L"CureTrainerCastBar", nullptr, place, clientSize));
    UseDesignFont({&Tahoma, kFontHeight});
    ShowFloating();
}

void CastBarWindow::Refresh() {
    const int fill = FilledWidth();
    if (bar_.Text() != shownText_) {
        shownText_ = bar_.Text();
        InvalidateRect(Handle(), nullptr, FALSE);
    } else if (fill != shownFill_) {
        // Left of the edge and right of it nothing changes, the text's halves included.
        const RECT crossed{std::min(fill, shownFill_), 0, std::max(fill, shownFill_),
                           ClientRect(Handle()).bottom};
        InvalidateRect(Handle(), &crossed, FALSE);
    }
    shownFill_ = fill;
}

int CastBarWindow::FilledWidth() const {
    const double span = bar_.Max() - bar_.Min();
    if (span <= 0) {
        return 0;
    }
    const double share = std::clamp((bar_.Position() - bar_.Min()) / span, 0.0, 1.0);
    return static_cast<int>(std::lround(share * ClientRect(Handle()).right));
}

void CastBarWindow::BarMouseDown(UINT press, WPARAM pressParam) {
    DragWindow(press, pressParam);
}

LRESULT CastBarWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (IsButtonPress(message)) {
        BarMouseDown(message, wParam);
        return 0;
    }
    switch (message) {
    case WM_SIZE:
        // A resized bar is repainted whole.
        shownFill_ = FilledWidth();
        InvalidateRect(Handle(), nullptr, FALSE);
        return 0;
    default:
        return FloatingWindow::HandleMessage(message, wParam, lParam);
    }
}

void CastBarWindow::Paint(HDC dc, const RECT& client) {
    const int filled = FilledWidth();
    const RECT fillRect{0, 0, filled, client.bottom};
    const RECT restRect{filled, 0, client.right, client.bottom};
    FillRect(dc, &restRect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    HBRUSH red = CreateSolidBrush(kFill);
    FillRect(dc, &fillRect, red);
    DeleteObject(red);

    const std::wstring text = Widen(bar_.Text());
    if (text.empty()) {
        return;
    }
    HGDIOBJ oldFont = SelectObject(dc, TextFont());
    SetBkMode(dc, TRANSPARENT);
    // The text is drawn twice, each time clipped to one side of the fill's edge, so a
    // letter cut by the edge changes colour where the background under it does.
    const auto drawClipped = [&](const RECT& clip, COLORREF colour) {
        const int saved = SaveDC(dc);
        IntersectClipRect(dc, clip.left, clip.top, clip.right, clip.bottom);
        SetTextColor(dc, colour);
        RECT area = client;
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        RestoreDC(dc, saved);
    };
    drawClipped(fillRect, kTextOverFill);
    drawClipped(restRect, kTextOverBackground);
    SelectObject(dc, oldFont);
}
