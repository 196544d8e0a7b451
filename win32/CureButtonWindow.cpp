// SPDX-License-Identifier: MIT
#include "win32/CureButtonWindow.h"

#include "trainer/Design.h"
#include "trainer/picture/CurePicture.h"
#include "win32/Dpi.h"
#include "win32/ErrorBox.h"

#include <commctrl.h>

namespace {

constexpr POINT kPlace{trainer::design::kCureButtonPlace.X, trainer::design::kCureButtonPlace.Y};
constexpr SIZE kClientSize{trainer::design::kCureButtonSize.Width,
                           trainer::design::kCureButtonSize.Height};
constexpr RECT kButtonPlace{-4, -4, -4 + 47, -4 + 47};
constexpr int kHandleWidth = 40;
constexpr int kButtonId = 1;
// The classic push button's bevel: the face begins this far in.
constexpr int kBevel = 2;

} // namespace

CureButtonWindow::CureButtonWindow(std::function<void()> cureRequested)
    : cureRequested_(std::move(cureRequested)) {
    Create(FloatingParams(L"CureTrainerCureButton", GetSysColorBrush(COLOR_BTNFACE), kPlace,
                          kClientSize));
    CreateButton();
    CreateHint();
    FormCreate();
    DpiChanged();
    ShowFloating();
}

CureButtonWindow::~CureButtonWindow() {
    if (hint_ != nullptr) {
        DestroyWindow(hint_);
    }
}

void CureButtonWindow::CreateButton() {
    // Partly outside the window on purpose: its outer four pixels at the left and top
    // and its lowest two are cut off. No tab stop: the keyboard never reaches it.
    cureButton_ = CreateChildButton(kButtonId, L"", BS_OWNERDRAW, kButtonPlace);
    SetWindowLongPtrW(cureButton_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    buttonDefaultProcedure_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
        cureButton_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CureButtonWindow::ButtonProcedure)));
}

void CureButtonWindow::CreateHint() {
    // Owned by no window: a topmost window owned by this one would make this one
    // topmost for good, whether or not the program is active.
    hint_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr,
                            nullptr, GetModuleHandleW(nullptr), nullptr);
    if (hint_ == nullptr) {
        return; // the button works without its hint
    }
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V1_SIZE;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = Handle();
    tool.uId = reinterpret_cast<UINT_PTR>(cureButton_);
    wchar_t text[] = L"Снять доты";
    tool.lpszText = text;
    SendMessageW(hint_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void CureButtonWindow::DpiChanged() {
    const RECT place = dpi::Scale(kButtonPlace, Dpi());
    SetWindowPos(cureButton_, nullptr, place.left, place.top, place.right - place.left,
                 place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
    const int pictureSize = Scaled(trainer::kCurePictureSize);
    picture_.emplace(CurePictureBitmap::Look::Enabled, GetSysColor(COLOR_BTNFACE), pictureSize);
    greyedPicture_.emplace(CurePictureBitmap::Look::Greyed, GetSysColor(COLOR_BTNFACE),
                           pictureSize);
    InvalidateRect(cureButton_, nullptr, FALSE);
}

void CureButtonWindow::FormCreate() {
    RECT window;
    GetWindowRect(Handle(), &window);
    const int width = Scaled(kButtonPlace.right - kButtonPlace.left + kHandleWidth);
    SetWindowPos(Handle(), nullptr, 0, 0, width, window.bottom - window.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CureButtonWindow::SetCureEnabled(bool enabled) {
    EnableWindow(cureButton_, enabled ? TRUE : FALSE);
}

RECT CureButtonWindow::DragHandle() const {
    RECT outer;
    GetWindowRect(Handle(), &outer);
    POINT client{0, 0};
    ClientToScreen(Handle(), &client);
    RECT inside;
    GetClientRect(Handle(), &inside);
    const int left = client.x - outer.left;
    const int top = client.y - outer.top;
    return {left + Scaled(kButtonPlace.right), top, left + inside.right, top + inside.bottom};
}

void CureButtonWindow::FormMouseDown(UINT press, WPARAM pressParam) {
    DragWindow(press, pressParam);
}

void CureButtonWindow::sbCureMouseDown() {
    cureRequested_();
}

void CureButtonWindow::sbCureClick() {
    cureRequested_();
}

LRESULT CALLBACK CureButtonWindow::ButtonProcedure(HWND hwnd, UINT message, WPARAM wParam,
                                                   LPARAM lParam) {
    auto* self = reinterpret_cast<CureButtonWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    const WNDPROC defaultProcedure = self->buttonDefaultProcedure_;
    if (IsButtonPress(message)) {
        try {
            self->sbCureMouseDown();
        } catch (...) {
            error_box::ReportCurrentException();
        }
        // The cure has locked the button within the press: the press ends here, and
        // with it any click it would have made.
        if (IsWindowEnabled(hwnd) == FALSE) {
            return 0;
        }
    }
    return CallWindowProcW(defaultProcedure, hwnd, message, wParam, lParam);
}

LRESULT CureButtonWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (IsButtonPress(message)) {
        FormMouseDown(message, wParam);
        return 0;
    }
    switch (message) {
    case WM_COMMAND:
        if (LOWORD(wParam) == kButtonId && HIWORD(wParam) == BN_CLICKED) {
            sbCureClick();
        }
        return 0;
    case WM_DRAWITEM:
        DrawButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    default:
        return FloatingWindow::HandleMessage(message, wParam, lParam);
    }
}

void CureButtonWindow::DrawButton(const DRAWITEMSTRUCT& item) const {
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    const bool disabled = (item.itemState & ODS_DISABLED) != 0;
    RECT frame = item.rcItem;
    DrawFrameControl(item.hDC, &frame, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
    // Centred across the face, at the very top of it; a pressed button moves it one
    // pixel right and down.
    const int bevel = Scaled(kBevel);
    const CurePictureBitmap& picture = disabled ? *greyedPicture_ : *picture_;
    const int faceWidth = (item.rcItem.right - item.rcItem.left) - 2 * bevel;
    const int x = item.rcItem.left + bevel + (faceWidth - picture.Size()) / 2;
    const int y = item.rcItem.top + bevel;
    const int shift = pressed ? Scaled(1) : 0;
    picture.Draw(item.hDC, x + shift, y + shift);
}
