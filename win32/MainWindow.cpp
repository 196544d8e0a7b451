// SPDX-License-Identifier: MIT
#include "win32/MainWindow.h"

#include "trainer/Design.h"
#include "trainer/Settings.h"
#include "trainer/history/HistoryTexts.h"
#include "trainer/input/CureKeyTexts.h"
#include "win32/ApplicationTitle.h"
#include "win32/Dpi.h"
#include "win32/Utf16.h"

#include <cmath>
#include <windowsx.h>
// After windows.h, which it needs.
#include <commctrl.h>

namespace {

constexpr POINT kPlace{trainer::design::kMainWindowPlace.X, trainer::design::kMainWindowPlace.Y};
constexpr SIZE kClientSize{trainer::design::kMainWindowSize.Width,
                           trainer::design::kMainWindowSize.Height};
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kTeal = RGB(0, 128, 128);
constexpr int kFontHeight = 11;

// Control identifiers, clear of IDOK and IDCANCEL, which the dialog keys send.
enum ControlId : int {
    kRepeatBox = 100,
    kPauseEdit,
    kMobCastEdit,
    kCharCastEdit,
    kReuseEdit,
    kStatistics,
    kResetButton,
    kCopyButton,
    kHistoryCommand, // the context menu's item and Ctrl+H
    kCureKeyCommand, // the context menu's item that chooses the cure's key
};

struct Label {
    RECT place;
    const wchar_t* text;
    COLORREF colour;
    bool fixedSize; // otherwise the label grows with its text
};

constexpr Label kLabels[] = {
    {{28, 20, 52, 33}, L"Моб:", kYellow, false},                   // Label1
    {{28, 68, 108, 81}, L"Скорость каста", kYellow, false},        // Label2
    {{28, 100, 57, 113}, L"Перс:", kYellow, false},                // Label4
    {{28, 120, 108, 133}, L"Скорость каста", kYellow, false},      // Label5
    {{28, 144, 105, 157}, L"Время повтора", kYellow, false},       // Label7
    {{260, 8, 318, 21}, L"Статистика", kYellow, false},            // Label8
    {{4, 240, 179, 253}, L"Тренировка снятия дотов", kTeal, true}, // Label9
};

// Label10 grows to the right from here; the reset button is the first thing in its way.
constexpr RECT kResultArea{32, 188, 412, 201};

// The window's outer size at `dpi`: the design's client area scaled, in the frame the
// system draws at that DPI.
SIZE OuterSize(UINT dpi) {
    const SIZE client = dpi::Scale(kClientSize, dpi);
    RECT outer{0, 0, client.cx, client.cy};
    dpi::AdjustWindowRect(outer, kStyle, kExStyle, dpi);
    return {outer.right - outer.left, outer.bottom - outer.top};
}

} // namespace

MainWindow::MainWindow(MainWindowEvents events) : events_(std::move(events)) {
    // Made at the design's place, at the scaling of the monitor there.
    const UINT placeDpi = dpi::AtPoint(kPlace);
    const SIZE outer = OuterSize(placeDpi);
    CreateParams params;
    params.className = kMainWindowClass;
    params.exStyle = kExStyle;
    params.style = kStyle;
    params.caption = kApplicationTitle.c_str();
    params.x = dpi::Scale(kPlace.x, placeDpi);
    params.y = dpi::Scale(kPlace.y, placeDpi);
    params.width = outer.cx;
    params.height = outer.cy;
    Create(params);
    UseDesignFont({&DialogFace, kFontHeight});
    // The monitor's scaling where the window really came out, which Windows may have
    // moved it to.
    if (Dpi() != placeDpi) {
        const SIZE scaled = OuterSize(Dpi());
        SetWindowPos(Handle(), nullptr, 0, 0, scaled.cx, scaled.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    GetWindowRect(Handle(), &restorePlace_);
    ShowCureKeyItem(trainer::input::texts::MenuItem(std::nullopt));
    CreateControls();
    ACCEL historyKey{FCONTROL | FVIRTKEY, 'H', kHistoryCommand};
    keys_ = CreateAcceleratorTableW(&historyKey, 1);
    SetOnPlaceChanges(
        [this] {
            if (events_.moved) {
                events_.moved();
            }
        },
        [this] {
            if (events_.placed) {
                events_.placed();
            }
        });
}

MainWindow::~MainWindow() {
    if (keys_ != nullptr) {
        DestroyAcceleratorTable(keys_);
    }
    if (noticeTip_ != nullptr) {
        DestroyWindow(noticeTip_);
    }
}

void MainWindow::ShowFileNotice(const std::string& caption, const std::string& detail) {
    SetWindowTextW(Handle(), Widen(caption).c_str());
    if (noticeTip_ != nullptr) {
        DestroyWindow(noticeTip_);
        noticeTip_ = nullptr;
    }
    if (detail.empty()) {
        return;
    }
    // Owned by no window, like the cure button's hint: an owned topmost window would
    // make its owner topmost for good.
    noticeTip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                 nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (noticeTip_ == nullptr) {
        return; // the caption still tells
    }
    std::wstring text = Widen(detail);
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V1_SIZE;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = Handle();
    tool.uId = reinterpret_cast<UINT_PTR>(Handle());
    tool.lpszText = text.data();
    // A path is long: the tip breaks its lines rather than run off the screen.
    SendMessageW(noticeTip_, TTM_SETMAXTIPWIDTH, 0, Scaled(400));
    SendMessageW(noticeTip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    // Shown long enough to read a path.
    SendMessageW(noticeTip_, TTM_SETDELAYTIME, TTDT_AUTOPOP, 30000);
}

bool MainWindow::TranslateKey(MSG& message) {
    return keys_ != nullptr && TranslateAcceleratorW(Handle(), keys_, &message) != 0;
}

void MainWindow::RequestHistory() {
    if (events_.historyRequested) {
        events_.historyRequested();
    }
}

void MainWindow::OfferHistory(POINT at) {
    // From the keyboard (Shift+F10, the menu key) the menu comes at the list's corner.
    if (at.x == -1 && at.y == -1) {
        RECT list{};
        GetWindowRect(statistics_->Handle(), &list);
        at = {list.left, list.top};
    }
    HMENU menu = CreatePopupMenu();
    const std::wstring item = Widen(trainer::history::texts::kOpenHistory);
    AppendMenuW(menu, MF_STRING, kHistoryCommand, item.c_str());
    AppendMenuW(menu, MF_STRING, kCureKeyCommand, cureKeyItem_.c_str());
    const BOOL chosen = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x,
                                       at.y, 0, Handle(), nullptr);
    DestroyMenu(menu);
    if (chosen == kHistoryCommand) {
        RequestHistory();
    } else if (chosen == kCureKeyCommand && events_.cureKeyRequested) {
        events_.cureKeyRequested();
    }
}

void MainWindow::CreateControls() {
    // Created in the tab order.
    const HWND self = Handle();
    const HFONT font = TextFont();
    cbDoCast_ = CreateChildButton(kRepeatBox, L"Кастует с паузой", WS_TABSTOP | BS_AUTOCHECKBOX,
                                  {28, 36, 28 + 121, 36 + SpinEdit::kHeight});
    pauseEdit_ = std::make_unique<SpinEdit>(
        self, kPauseEdit, trainer::kPauseRule, false, POINT{144, 36}, 57, font,
        [this](double seconds) { events_.pauseChanged(static_cast<int>(std::lround(seconds))); });
    mobCastEdit_ = std::make_unique<SpinEdit>(
        self, kMobCastEdit, trainer::kMobCastRule, true, POINT{144, 64}, 105, font,
        [this](double seconds) { events_.mobCastTimeChanged(seconds); });
    charCastEdit_ = std::make_unique<SpinEdit>(
        self, kCharCastEdit, trainer::kCharCastRule, true, POINT{144, 116}, 105, font,
        [this](double seconds) { events_.cureCastTimeChanged(seconds); });
    reuseEdit_ = std::make_unique<SpinEdit>(
        self, kReuseEdit, trainer::kReuseRule, true, POINT{144, 140}, 105, font,
        [this](double seconds) { events_.reuseTimeChanged(seconds); });
    statistics_ = std::make_unique<ValueList>(self, kStatistics, RECT{260, 28, 260 + 309, 28 + 157},
                                              font, L"Показатель", L"Значение", 200, 107);
    resetButton_ = CreateChildButton(kResetButton, L"Сбросить", WS_TABSTOP | BS_PUSHBUTTON,
                                     {412, 192, 412 + 75, 192 + 25});
    copyButton_ = CreateChildButton(kCopyButton, L"Копировать", WS_TABSTOP | BS_PUSHBUTTON,
                                    {492, 192, 492 + 75, 192 + 25});
    // Made in design pixels, the controls are then laid out at the window's DPI, and
    // again whenever it changes.
    for (HWND control = GetWindow(self, GW_CHILD); control != nullptr;
         control = GetWindow(control, GW_HWNDNEXT)) {
        RECT design;
        GetWindowRect(control, &design);
        MapWindowPoints(nullptr, self, reinterpret_cast<POINT*>(&design), 2);
        layout_.push_back({control, design});
    }
    LayOutControls();
}

void MainWindow::LayOutControls() {
    for (const LaidControl& laid : layout_) {
        const RECT place = dpi::Scale(laid.design, Dpi());
        SetWindowPos(laid.control, nullptr, place.left, place.top, place.right - place.left,
                     place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void MainWindow::ClipRepeatBox(HDC dc) const {
    // The repeat box reaches a few pixels into the pause edit beside it, and a check box
    // fills all of its rectangle before it draws itself, whenever it changes look
    // (focus, hover, a click), with the parent's clipping, not its own: there it would
    // paint over the edit's border and digit. It paints around the edit.
    RECT edit{};
    GetWindowRect(pauseEdit_->Handle(), &edit);
    MapWindowPoints(nullptr, cbDoCast_, reinterpret_cast<POINT*>(&edit), 2);
    ExcludeClipRect(dc, edit.left, edit.top, edit.right, edit.bottom);
}

void MainWindow::DpiChanged() {
    LayOutControls();
}

void MainWindow::Show(int showCommand) {
    ShowWindow(Handle(), showCommand);
    UpdateWindow(Handle());
}

void MainWindow::ShowSettings(const trainer::Settings& settings) {
    pauseEdit_->SetValue(settings.Pause);
    mobCastEdit_->SetValue(settings.MobCast);
    charCastEdit_->SetValue(settings.CharCast);
    reuseEdit_->SetValue(settings.Reuse);
}

void MainWindow::ShowResult(const std::string& caption, bool visible) {
    result_ = Widen(caption);
    resultVisible_ = visible;
    const RECT area = dpi::Scale(kResultArea, Dpi());
    InvalidateRect(Handle(), &area, FALSE);
}

void MainWindow::ShowStatistics(const std::vector<std::string>& lines) {
    statistics_->SetLines(lines);
}

void MainWindow::ShowCureKeyItem(const std::string& item) {
    cureKeyItem_ = Widen(item);
}

void MainWindow::SetResetEnabled(bool enabled) {
    EnableWindow(resetButton_, enabled ? TRUE : FALSE);
}

void MainWindow::BitBtn1Click() {
    events_.copyClicked();
}

void MainWindow::OnCommand(int controlId, int notification) {
    if (controlId == kHistoryCommand) {
        RequestHistory();
        return;
    }
    if (notification != BN_CLICKED) {
        return;
    }
    switch (controlId) {
    case kRepeatBox:
        // An automatic check box has already changed its state when it reports the click.
        events_.repeatToggled(SendMessageW(cbDoCast_, BM_GETCHECK, 0, 0) == BST_CHECKED);
        break;
    case kResetButton:
        events_.resetClicked();
        break;
    case kCopyButton:
        BitBtn1Click();
        break;
    default:
        break;
    }
}

void MainWindow::CheckFirstShow() {
    // The starting state is set once, when the window is first seen: a program started
    // minimized gets it at its first restore, and a restore never runs it again.
    if (shown_ || IsWindowVisible(Handle()) == FALSE || IsIconic(Handle()) != FALSE) {
        return;
    }
    shown_ = true;
    events_.shown();
}

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_CONTEXTMENU:
        if (reinterpret_cast<HWND>(wParam) == statistics_->Handle()) {
            OfferHistory({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            return 0;
        }
        return Window::HandleMessage(message, wParam, lParam);
    case WM_CTLCOLORSTATIC: {
        // The repeat box: yellow text on the window's black.
        HDC dc = reinterpret_cast<HDC>(wParam);
        if (reinterpret_cast<HWND>(lParam) == cbDoCast_ && pauseEdit_ != nullptr) {
            ClipRepeatBox(dc);
        }
        SetTextColor(dc, kYellow);
        SetBkColor(dc, RGB(0, 0, 0));
        return reinterpret_cast<LRESULT>(GetStockObject(BLACK_BRUSH));
    }
    case WM_ACTIVATEAPP:
        if (wParam == FALSE && events_.keyboardLost) {
            events_.keyboardLost();
        }
        return Window::HandleMessage(message, wParam, lParam);
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            const HWND focus = GetFocus();
            focusBeforeDeactivation_ = IsChild(Handle(), focus) != FALSE ? focus : nullptr;
        } else if (IsIconic(Handle()) == FALSE) {
            SetFocus(focusBeforeDeactivation_ != nullptr ? focusBeforeDeactivation_ : cbDoCast_);
        }
        return 0;
    case WM_WINDOWPOSCHANGED: {
        if (IsIconic(Handle()) == FALSE) {
            GetWindowRect(Handle(), &restorePlace_);
        }
        const LRESULT result = Window::HandleMessage(message, wParam, lParam);
        CheckFirstShow();
        return result;
    }
    case WM_SIZE: {
        const bool minimized = wParam == SIZE_MINIMIZED;
        if (minimized != minimized_) {
            minimized_ = minimized;
            events_.minimizedChanged(minimized);
        }
        return 0;
    }
    case WM_DISPLAYCHANGE:
        events_.screensChanged();
        return 0;
    case WM_SETTINGCHANGE:
        if (wParam == SPI_SETWORKAREA) {
            events_.screensChanged();
        }
        return 0;
    case WM_CLOSE:
        events_.closed();
        return 0;
    case WM_ENDSESSION:
        // The process ends once this returns, with no close and no quit message.
        if (wParam != FALSE) {
            events_.sessionEnding();
        }
        return 0;
    default:
        return Window::HandleMessage(message, wParam, lParam);
    }
}

void MainWindow::Paint(HDC dc, const RECT& client) {
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    HGDIOBJ oldFont = SelectObject(dc, TextFont());
    SetBkMode(dc, TRANSPARENT);
    const auto draw = [dc](RECT place, const std::wstring& text, COLORREF colour, bool fixed) {
        SetTextColor(dc, colour);
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &place,
                  DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | (fixed ? 0 : DT_NOCLIP));
    };
    for (const Label& label : kLabels) {
        draw(dpi::Scale(label.place, Dpi()), label.text, label.colour, label.fixedSize);
    }
    if (resultVisible_) {
        draw(dpi::Scale(kResultArea, Dpi()), result_, kRed, false); // Label10
    }
    SelectObject(dc, oldFont);
}
