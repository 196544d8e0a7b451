// SPDX-License-Identifier: MIT
#include "win32/CureKeyChooser.h"

#include "trainer/input/CureKeyTexts.h"
#include "win32/CureKeyMessages.h"
#include "win32/Dpi.h"
#include "win32/Utf16.h"

namespace {

namespace texts = trainer::input::texts;

// Runs a modal window in which one key press sets, removes or leaves alone the cure's binding.
// Choose builds the window, disables its owner and pumps the thread's messages itself: key
// messages for the window or its buttons go to TakeKey instead of being dispatched, the rest reach
// HandleMessage and Paint as usual. Apart from a quit, the loop ends through Finish, which records
// the result and sets done_. The result has two levels: an empty outer optional means cancelled,
// while an outer one holding an empty Choice means that the binding is to go.
constexpr SIZE kClientSize{360, 154};
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;
constexpr int kFontHeight = 11;

constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

// In design pixels.
constexpr RECT kPromptArea{12, 10, 348, 58};
constexpr RECT kBoundNowArea{12, 62, 348, 76};
constexpr RECT kRefusalArea{12, 80, 348, 112};
constexpr RECT kRemovePlace{150, 120, 260, 143};
constexpr RECT kCancelPlace{268, 120, 348, 143};

enum ControlId : int {
    kRemoveButton = 100,
    kCancelButton,
};

// Releases and characters count too, since Choose drops whatever matches here: a focused button
// must not be clicked by Space.
bool IsKeyMessage(UINT message) {
    return message == WM_KEYDOWN || message == WM_SYSKEYDOWN || message == WM_KEYUP ||
           message == WM_SYSKEYUP || message == WM_CHAR || message == WM_SYSCHAR;
}

} // namespace

CureKeyChooser::CureKeyChooser(HWND owner, const Choice& bound)
    : boundNow_(Widen(texts::BoundNow(bound))) {
    const UINT ownerDpi = dpi::OfWindow(owner);
    // The design size is the client area's; at 144 dpi 360 x 154 becomes 540 x 231 before the
    // frame is added.
    RECT outer{0, 0, dpi::Scale(kClientSize.cx, ownerDpi), dpi::Scale(kClientSize.cy, ownerDpi)};
    dpi::AdjustWindowRect(outer, kStyle, kExStyle, ownerDpi);
    RECT ownerPlace{};
    GetWindowRect(owner, &ownerPlace);
    // The params keep only a pointer to the characters, so this string has to outlive Create.
    const std::wstring caption = Widen(texts::kChooserTitle);
    CreateParams params;
    params.className = L"CureTrainerKeyChooser";
    params.exStyle = kExStyle;
    params.style = kStyle;
    params.caption = caption.c_str();
    params.width = outer.right - outer.left;
    params.height = outer.bottom - outer.top;
    // Over the middle of the main window.
    params.x = (ownerPlace.left + ownerPlace.right - params.width) / 2;
    params.y = (ownerPlace.top + ownerPlace.bottom - params.height) / 2;
    params.parent = owner;
    Create(params);
    UseDesignFont({&DialogFace, kFontHeight});
    removeButton_ =
        CreateChildButton(kRemoveButton, Widen(texts::kRemove), BS_PUSHBUTTON, kRemovePlace);
    cancelButton_ =
        CreateChildButton(kCancelButton, Widen(texts::kCancel), BS_PUSHBUTTON, kCancelPlace);
    // With no key bound there is nothing to remove. TakeKey reads this same enabled state, so the
    // keys that remove follow the button.
    EnableWindow(removeButton_, bound.has_value() ? TRUE : FALSE);
    // Places both buttons at the window's DPI by the same path as a later change of scaling.
    DpiChanged();
}

std::optional<CureKeyChooser::Choice> CureKeyChooser::Choose(HWND owner, const Choice& bound) {
    CureKeyChooser chooser(owner, bound);
    EnableWindow(owner, FALSE);
    ShowWindow(chooser.Handle(), SW_SHOW);
    SetForegroundWindow(chooser.Handle());
    MSG message;
    bool quit = false;
    while (!chooser.Done()) {
        if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
            quit = true;
            break;
        }
        // A button that was clicked holds the focus and gets the key messages, so the children
        // count as well.
        const bool ours =
            message.hwnd == chooser.Handle() || IsChild(chooser.Handle(), message.hwnd) != FALSE;
        if (ours && IsKeyMessage(message.message)) {
            if (IsKeyDown(message)) {
                // The dereference holds because CureKeyPressOf gives a press for every message
                // that IsKeyDown accepts.
                chooser.TakeKey(*CureKeyPressOf(message));
            }
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // The owner comes back before this window goes, so that the system gives it the
    // activation and not some other program's window.
    EnableWindow(owner, TRUE);
    SetActiveWindow(owner);
    // This loop has consumed the WM_QUIT, so it is posted again with its exit code for the loop
    // outside. chosen_ is still empty then, which the caller reads as cancelled.
    if (quit) {
        PostQuitMessage(static_cast<int>(message.wParam));
    }
    return chooser.Chosen();
}

void CureKeyChooser::TakeKey(const trainer::input::KeyPress& press) {
    using trainer::input::Verdict;
    // A repeat belongs to a press that began earlier, perhaps before this window opened, and must
    // not be taken as a choice.
    if (press.autoRepeat || done_) {
        return;
    }
    switch (const Verdict verdict = trainer::input::Judge(press.chord)) {
    case Verdict::Bound:
        Finish(Choice(press.chord));
        break;
    case Verdict::Waiting:
        break;
    case Verdict::Removes:
        // Without a binding the key does nothing and the window stays open.
        if (IsWindowEnabled(removeButton_) != FALSE) {
            Finish(Choice());
        }
        break;
    case Verdict::Cancels:
        Finish(std::nullopt);
        break;
    default:
        refusal_ = Widen(trainer::input::RefusalReason(verdict));
        InvalidateRect(Handle(), nullptr, FALSE);
        break;
    }
}

// The window stays until the owner has its activation back (Choose).
void CureKeyChooser::Finish(std::optional<Choice> chosen) {
    chosen_ = chosen;
    done_ = true;
}

LRESULT CureKeyChooser::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        if (LOWORD(wParam) == kRemoveButton) {
            Finish(Choice());
        } else if (LOWORD(wParam) == kCancelButton) {
            Finish(std::nullopt);
        }
        return 0;
    // Not passed on, as the default handling would destroy the window while Choose still uses it.
    case WM_CLOSE:
        Finish(std::nullopt);
        return 0;
    default:
        return Window::HandleMessage(message, wParam, lParam);
    }
}

void CureKeyChooser::DpiChanged() {
    for (const auto& [button, place] :
         {std::pair{removeButton_, kRemovePlace}, std::pair{cancelButton_, kCancelPlace}}) {
        // The handles are null until the constructor has created the buttons.
        if (button != nullptr) {
            const RECT scaled = dpi::Scale(place, Dpi());
            MoveWindow(button, scaled.left, scaled.top, scaled.right - scaled.left,
                       scaled.bottom - scaled.top, TRUE);
        }
    }
}

void CureKeyChooser::Paint(HDC dc, const RECT& client) {
    // The whole area is filled first, which wipes the previous refusal; that is why TakeKey can
    // invalidate without erasing.
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    HGDIOBJ oldFont = SelectObject(dc, TextFont());
    SetBkMode(dc, TRANSPARENT);
    const auto draw = [this, dc](const RECT& area, const std::wstring& text, COLORREF colour) {
        RECT place = dpi::Scale(area, Dpi());
        SetTextColor(dc, colour);
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &place,
                  DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
    };
    draw(kPromptArea, Widen(texts::kPrompt), kYellow);
    draw(kBoundNowArea, boundNow_, kWhite);
    draw(kRefusalArea, refusal_, kRed);
    SelectObject(dc, oldFont);
}
