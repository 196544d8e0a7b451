// SPDX-License-Identifier: MIT
#include "win32/MainWindow.h"

#include "trainer/Design.h"
#include "trainer/Settings.h"
#include "trainer/history/HistoryTexts.h"
#include "trainer/input/CureKeyTexts.h"
#include "trainer/look/MainWindowLook.h"
#include "win32/ApplicationTitle.h"
#include "win32/Dpi.h"
#include "win32/LookTypes.h"
#include "win32/Utf16.h"

#include <cmath>
#include <functional>
#include <windowsx.h>
// After windows.h, which it needs.
#include <commctrl.h>

namespace {

constexpr POINT kPlace{trainer::design::kMainWindowPlace.X, trainer::design::kMainWindowPlace.Y};
constexpr SIZE kClientSize{trainer::design::kMainWindowSize.Width,
                           trainer::design::kMainWindowSize.Height};
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

namespace look = trainer::look;
using look::Look;
using look::MainControl;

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

// Label10 grows to the right from its place, and is painted only while it is shown.
const RECT kResultArea = ToRect(Look(MainControl::ResultLabel).place);

// The window's outer size at `dpi`: the design's client area scaled, in the frame the
// system draws at that DPI.
SIZE OuterSize(UINT dpi) {
    const SIZE client = dpi::Scale(kClientSize, dpi);
    RECT outer{0, 0, client.cx, client.cy};
    dpi::AdjustWindowRect(outer, kStyle, kExStyle, dpi);
    return {outer.right - outer.left, outer.bottom - outer.top};
}

} // namespace

MainWindow::MainWindow(MainWindowEvents events)
    : events_(std::move(events)), background_(CreateSolidBrush(ToColorRef(look::kMainBackground))) {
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
    UseDesignFont({&DialogFace, look::kMainFont.pixelHeight});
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
    DeleteObject(background_);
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
    const auto place = [](MainControl control) { return ToRect(Look(control).place); };
    const auto text = [](MainControl control) { return Widen(Look(control).text); };
    const auto edit = [&](int id, MainControl control, std::function<void(double)> changed) {
        const look::ControlLook& shown = Look(control);
        return std::make_unique<SpinEdit>(self, id, *shown.setting, shown.fastButtons,
                                          POINT{shown.place.Left, shown.place.Top},
                                          shown.place.Width, font, std::move(changed));
    };
    cbDoCast_ = CreateChildButton(kRepeatBox, text(MainControl::RepeatBox),
                                  WS_TABSTOP | BS_AUTOCHECKBOX, place(MainControl::RepeatBox));
    pauseEdit_ = edit(kPauseEdit, MainControl::PauseEdit, [this](double seconds) {
        events_.pauseChanged(static_cast<int>(std::lround(seconds)));
    });
    mobCastEdit_ = edit(kMobCastEdit, MainControl::MobCastTimeEdit,
                        [this](double seconds) { events_.mobCastTimeChanged(seconds); });
    charCastEdit_ = edit(kCharCastEdit, MainControl::CharCastTimeEdit,
                         [this](double seconds) { events_.charCastTimeChanged(seconds); });
    reuseEdit_ = edit(kReuseEdit, MainControl::ReuseTimeEdit,
                      [this](double seconds) { events_.reuseTimeChanged(seconds); });
    statistics_ = std::make_unique<ValueList>(self, kStatistics, place(MainControl::StatisticsList),
                                              font, look::kStatisticsList);
    resetButton_ = CreateChildButton(kResetButton, text(MainControl::ResetButton),
                                     WS_TABSTOP | BS_PUSHBUTTON, place(MainControl::ResetButton));
    copyButton_ = CreateChildButton(kCopyButton, text(MainControl::CopyButton),
                                    WS_TABSTOP | BS_PUSHBUTTON, place(MainControl::CopyButton));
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
        SetTextColor(dc, ToColorRef(Look(MainControl::RepeatBox).textColour));
        SetBkColor(dc, ToColorRef(look::kMainBackground));
        return reinterpret_cast<LRESULT>(background_);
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
    FillRect(dc, &client, background_);
    HGDIOBJ oldFont = SelectObject(dc, TextFont());
    SetBkMode(dc, TRANSPARENT);
    const auto draw = [dc, this](const look::ControlLook& label, const std::wstring& text) {
        SetTextColor(dc, ToColorRef(label.textColour));
        RECT place = dpi::Scale(ToRect(label.place), Dpi());
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &place,
                  DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX |
                      (label.growsWithText ? DT_NOCLIP : 0));
    };
    for (const look::ControlLook& control : look::MainControls()) {
        if (control.kind != look::ControlKind::Label) {
            continue;
        }
        if (control.control != MainControl::ResultLabel) {
            draw(control, Widen(control.text));
        } else if (resultVisible_) {
            draw(control, result_); // Label10
        }
    }
    SelectObject(dc, oldFont);
}
