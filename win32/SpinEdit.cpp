// SPDX-License-Identifier: MIT
#include "win32/SpinEdit.h"

#include "win32/SettingText.h"

#include <windowsx.h>

namespace {

// Shows a number that changes by steps alone, since typed characters never alter it. Keys, wheel
// notches and held buttons all end in Step, which asks the setting's rule for the next value,
// repaints and tells the owner. One layout function, PartRect, serves hit testing, pointer
// tracking and painting, so they cannot disagree. A button press lasts from Press to Release, with
// the mouse captured and a timer repeating the step.
constexpr int kFrameWidth = 2;
constexpr int kButtonWidth = 15;
constexpr int kTextMargin = 2;
constexpr UINT_PTR kRepeatTimer = 1;

// A filled arrow head `size` pixels deep pointing left (direction -1) or right (+1).
void DrawSideArrow(HDC dc, int tipX, int centreY, int direction, int size) {
    const POINT points[] = {{tipX, centreY},
                            {tipX - direction * size, centreY - size},
                            {tipX - direction * size, centreY + size}};
    Polygon(dc, points, 3);
}

} // namespace

// The separator is read once here, so a later change in the regional settings does not reach an
// existing box.
SpinEdit::SpinEdit(HWND parent, int controlId, const trainer::SettingRule& rule,
                   bool withFastButtons, POINT topLeft, int width, HFONT font,
                   std::function<void(double)> changed)
    : rule_(rule), withFastButtons_(withFastButtons), changed_(std::move(changed)),
      value_(rule.Default), decimalSeparator_(UserDecimalSeparator()) {
    Create(ControlParams(L"CureTrainerSpinEdit", parent, controlId,
                         {topLeft.x, topLeft.y, topLeft.x + width, topLeft.y + kHeight}, font));
}

// Takes the value as given, without checking it against the rule, and does not call changed_, so
// an owner that sets a value is not told of it in return.
void SpinEdit::SetValue(double value) {
    value_ = value;
    InvalidateRect(Handle(), nullptr, FALSE);
}

void SpinEdit::Step(double delta) {
    // An empty result means no step is possible: the value stays and changed_ is not called.
    const std::optional<double> next = trainer::StepSetting(rule_, value_, delta);
    if (!next) {
        return;
    }
    value_ = *next;
    InvalidateRect(Handle(), nullptr, FALSE);
    // Paints now instead of waiting for the message queue to run dry, so the new value is on
    // screen before changed_ runs, however long that takes.
    UpdateWindow(Handle());
    if (changed_) {
        changed_(value_);
    }
}

void SpinEdit::StepFor(Part part) {
    switch (part) {
    case Part::Up:
        Step(rule_.Step);
        break;
    case Part::Down:
        Step(-rule_.Step);
        break;
    case Part::FastUp:
        Step(rule_.LargeStep);
        break;
    case Part::FastDown:
        Step(-rule_.LargeStep);
        break;
    default:
        break;
    }
}

// Cuts columns off the right edge inside the frame and leaves the rest to the text. Unscaled, a
// client 80 wide with fast buttons gives FastUp 63 to 78, the spin pair 48 to 63, FastDown 33 to
// 48 and the text 2 to 33.
RECT SpinEdit::PartRect(Part part) const {
    RECT client;
    GetClientRect(Handle(), &client);
    const int frameWidth = Scaled(kFrameWidth);
    InflateRect(&client, -frameWidth, -frameWidth);
    int right = client.right;
    const auto column = [&](int width) {
        right -= width;
        return RECT{right, client.top, right + width, client.bottom};
    };
    const int buttonWidth = Scaled(kButtonWidth);
    // Each call of column moves the right edge, so the order of these three lines is the order on
    // screen. A missing fast button gets an empty rectangle, which no point can hit.
    const RECT fastUp = withFastButtons_ ? column(buttonWidth) : RECT{};
    const RECT spin = column(buttonWidth);
    const RECT fastDown = withFastButtons_ ? column(buttonWidth) : RECT{};
    // At an odd height the lower half is one pixel taller: 17 splits into 8 and 9. PtInRect leaves
    // out the bottom edge, so the middle row belongs to Down alone.
    const int middle = spin.top + (spin.bottom - spin.top) / 2;
    switch (part) {
    case Part::Text:
        return RECT{client.left, client.top, right, client.bottom};
    case Part::FastDown:
        return fastDown;
    case Part::Up:
        return RECT{spin.left, spin.top, spin.right, middle};
    case Part::Down:
        return RECT{spin.left, middle, spin.right, spin.bottom};
    case Part::FastUp:
        return fastUp;
    default:
        return RECT{};
    }
}

// A point on the frame lies in no part and gives None.
SpinEdit::Part SpinEdit::PartAt(POINT point) const {
    for (const Part part : {Part::FastDown, Part::Up, Part::Down, Part::FastUp, Part::Text}) {
        const RECT rect = PartRect(part);
        if (PtInRect(&rect, point) != FALSE) {
            return part;
        }
    }
    return Part::None;
}

void SpinEdit::Press(POINT point) {
    SetFocus(Handle());
    const Part part = PartAt(point);
    // A click on the text or the frame only takes the focus.
    if (part == Part::None || part == Part::Text) {
        return;
    }
    // Set before StepFor, because Step paints at once and the button must already look pushed.
    pressed_ = part;
    pointerOnPressed_ = true;
    // With the capture, moves and the button's release arrive even when the pointer has left the
    // control.
    SetCapture(Handle());
    InvalidateRect(Handle(), nullptr, FALSE);
    StepFor(part);
    SetTimer(Handle(), kRepeatTimer, kRepeatDelayMs, nullptr);
}

void SpinEdit::Release() {
    KillTimer(Handle(), kRepeatTimer);
    if (pressed_ == Part::None) {
        return;
    }
    // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED and so enters Release again;
    // that inner call finds None and returns.
    pressed_ = Part::None;
    InvalidateRect(Handle(), nullptr, FALSE);
    // When the capture was lost to another window, it is no longer this control's to release.
    if (GetCapture() == Handle()) {
        ReleaseCapture();
    }
}

LRESULT SpinEdit::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_GETDLGCODE:
        // Without this a dialog's keyboard handling would use the arrow keys to move the focus
        // between controls.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_KEYDOWN:
        switch (wParam) {
        case VK_UP:
            Step(rule_.Step);
            return 0;
        case VK_DOWN:
            Step(-rule_.Step);
            return 0;
        case VK_PRIOR:
            Step(rule_.LargeStep);
            return 0;
        case VK_NEXT:
            Step(-rule_.LargeStep);
            return 0;
        default:
            return Window::HandleMessage(message, wParam, lParam);
        }
    case WM_CHAR:
        // Control characters (Backspace, Ctrl+X, Ctrl+V, Enter) do nothing at all.
        if (wParam >= L' ' && wParam != 0x7F) {
            MessageBeep(MB_OK);
        }
        return 0;
    case WM_MOUSEWHEEL:
        // Fine-grained wheels send fractions of a notch; a step is taken per whole notch.
        wheelRemainder_ += GET_WHEEL_DELTA_WPARAM(wParam);
        // Three turns of 50 add up to 150: one step at 120, with 30 kept for the next message.
        while (wheelRemainder_ >= WHEEL_DELTA) {
            wheelRemainder_ -= WHEEL_DELTA;
            Step(rule_.Step);
        }
        while (wheelRemainder_ <= -WHEEL_DELTA) {
            wheelRemainder_ += WHEEL_DELTA;
            Step(-rule_.Step);
        }
        return 0;
    case WM_LBUTTONDOWN:
        Press(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_MOUSEMOVE:
        if (pressed_ != Part::None) {
            const RECT rect = PartRect(pressed_);
            const bool on =
                PtInRect(&rect, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}) != FALSE;
            // Repaints only when the pointer crosses the button's edge, not on every move.
            if (on != pointerOnPressed_) {
                pointerOnPressed_ = on;
                InvalidateRect(Handle(), nullptr, FALSE);
            }
        }
        return 0;
    case WM_TIMER:
        if (wParam == kRepeatTimer) {
            // A held button repeats only while the pointer stays on it.
            if (pointerOnPressed_) {
                StepFor(pressed_);
            }
            // Setting the same timer again replaces the first delay with the repeat interval. It
            // keeps running while the pointer is off the button, so coming back resumes the steps
            // without a new press.
            SetTimer(Handle(), kRepeatTimer, kRepeatIntervalMs, nullptr);
        }
        return 0;
    case WM_LBUTTONUP:
    // Losing the capture or a cancelled mode ends the press just as letting go does; otherwise the
    // timer would go on stepping.
    case WM_CAPTURECHANGED:
    case WM_CANCELMODE:
        Release();
        return 0;
    default:
        return Window::HandleMessage(message, wParam, lParam);
    }
}

void SpinEdit::PaintButton(HDC dc, Part part) const {
    RECT rect = PartRect(part);
    const bool pushed = part == pressed_ && pointerOnPressed_;
    if (part == Part::Up || part == Part::Down) {
        const UINT arrow = part == Part::Up ? DFCS_SCROLLUP : DFCS_SCROLLDOWN;
        // This frame control brings its own arrow, so nothing more is drawn for Up and Down.
        DrawFrameControl(dc, &rect, DFC_SCROLL, arrow | (pushed ? DFCS_PUSHED : 0));
        return;
    }
    DrawFrameControl(dc, &rect, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
    // Two arrow heads side by side: a step of the large size.
    const int shift = pushed ? 1 : 0;
    // A pushed button's arrows move one pixel right and down along with its face.
    const int centreX = (rect.left + rect.right) / 2 + shift;
    const int centreY = (rect.top + rect.bottom) / 2 + shift;
    const int direction = part == Part::FastUp ? 1 : -1;
    HGDIOBJ oldBrush = SelectObject(dc, GetSysColorBrush(COLOR_BTNTEXT));
    // Without an outline the heads keep to their filled size.
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    const int arrowSize = Scaled(3);
    // Unscaled, with FastUp's centre at 50, the tips lie at 54 and 50 and the bases at 51 and 47,
    // which keeps the two heads apart.
    DrawSideArrow(dc, centreX + direction * Scaled(4), centreY, direction, arrowSize);
    DrawSideArrow(dc, centreX, centreY, direction, arrowSize);
    // The caller's DC gets its own pen and brush back; the stock pen and system brush are not ours
    // to delete.
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
}

void SpinEdit::Paint(HDC dc, const RECT& client) {
    RECT frame = client;
    FillRect(dc, &frame, GetSysColorBrush(COLOR_WINDOW));
    DrawEdge(dc, &frame, EDGE_SUNKEN, BF_RECT);

    const RECT textArea = PartRect(Part::Text);
    const std::wstring text = SettingText(value_, rule_.Decimals, decimalSeparator_);
    HGDIOBJ oldFont = SelectObject(dc, TextFont());
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    const int x = textArea.left + Scaled(kTextMargin);
    const int y = textArea.top + (textArea.bottom - textArea.top - extent.cy) / 2;
    // With the focus the whole value shows selected, as an edit box that selects its
    // text on entry.
    const bool focused = GetFocus() == Handle();
    // Opaque mode fills the background behind the characters, so the highlight covers the value
    // and not the whole text area.
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, GetSysColor(focused ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    SetTextColor(dc, GetSysColor(focused ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    // Clipping keeps a value too long for the box from running under the buttons.
    ExtTextOutW(dc, x, y, ETO_CLIPPED, &textArea, text.c_str(), static_cast<UINT>(text.size()),
                nullptr);
    SelectObject(dc, oldFont);

    PaintButton(dc, Part::Up);
    PaintButton(dc, Part::Down);
    // Without fast buttons their rectangles are empty, so there is nothing to paint.
    if (withFastButtons_) {
        PaintButton(dc, Part::FastDown);
        PaintButton(dc, Part::FastUp);
    }
}
