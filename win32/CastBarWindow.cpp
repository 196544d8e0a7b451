// SPDX-License-Identifier: MIT
#include "win32/CastBarWindow.h"

#include "win32/LookTypes.h"
#include "win32/Utf16.h"

namespace {

namespace look = trainer::look;

// Paints a cast bar that lives outside the window, reading its state afresh at each paint. Refresh
// compares the bar with shown_, the state last put on screen, and invalidates just the columns
// that differ; the painting itself follows when Windows asks for it. A resize brings shown_ up to
// date by itself, so that the next Refresh starts from the new width.
std::wstring BarFace(UINT /*dpi*/) {
    return Widen(look::kBarFont.face);
}

RECT ClientRect(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return client;
}

} // namespace

// The bar is kept by reference and must outlive the window. Create runs in the body, when bar_ and
// shown_ are ready for messages sent during creation.
CastBarWindow::CastBarWindow(POINT place, SIZE clientSize, const trainer::CastBar& bar)
    : bar_(bar) {
    Create(FloatingParams(L"CureTrainerCastBar", nullptr, place, clientSize));
    UseDesignFont({&BarFace, look::kBarFont.pixelHeight});
    ShowFloating();
}

void CastBarWindow::Refresh() {
    const RECT client = ClientRect(Handle());
    const look::BarRepaint repaint = look::Follow(shown_, bar_, client.right);
    if (repaint.whole) {
        InvalidateRect(Handle(), nullptr, FALSE);
    } else if (!repaint.Nothing()) {
        // The right edge of a RECT is exclusive: columns 30 to 33 repaint 30, 31 and 32, over the
        // full height.
        const RECT crossed{repaint.fromColumn, 0, repaint.toColumn, client.bottom};
        InvalidateRect(Handle(), &crossed, FALSE);
    }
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
        shown_.filled = look::FilledColumns(bar_, ClientRect(Handle()).right);
        InvalidateRect(Handle(), nullptr, FALSE);
        return 0;
    default:
        return FloatingWindow::HandleMessage(message, wParam, lParam);
    }
}

void CastBarWindow::Paint(HDC dc, const RECT& client) {
    const auto sides = look::BarSides(look::FilledColumns(bar_, client.right), client.right,
                                      client.bottom, look::kBarWindowBackground);
    for (const look::BarSide& side : sides) {
        const RECT area = ToRect(side.area);
        HBRUSH brush = CreateSolidBrush(ToColorRef(side.background));
        FillRect(dc, &area, brush);
        DeleteObject(brush);
    }

    const std::wstring text = Widen(bar_.Text());
    if (text.empty()) {
        return;
    }
    HGDIOBJ oldFont = SelectObject(dc, TextFont());
    SetBkMode(dc, TRANSPARENT);
    // The text is drawn once for each side of the fill's edge, clipped to it, so a
    // letter cut by the edge changes colour where the background under it does.
    for (const look::BarSide& side : sides) {
        // Restoring the saved state lifts the clip; otherwise the next side's clip would be
        // intersected with this one.
        const int saved = SaveDC(dc);
        IntersectClipRect(dc, side.area.Left, side.area.Top, trainer::Right(side.area),
                          trainer::Bottom(side.area));
        SetTextColor(dc, ToColorRef(side.text));
        // Both passes lay the text out in the whole client area, so the two clipped halves line
        // up.
        RECT area = client;
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        RestoreDC(dc, saved);
    }
    SelectObject(dc, oldFont);
}
