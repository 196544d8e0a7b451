// SPDX-License-Identifier: MIT
#include "win32/Window.h"

#include "win32/Dpi.h"
#include "win32/ErrorBox.h"
#include "win32/PaintBuffer.h"
#include "win32/SystemErrorText.h"
#include "win32/Utf16.h"
#include "win32/resources/ResourceIds.h"

#include <stdexcept>
#include <string>

namespace {

// What failed, the window's class and the system's reason: a log of a start that failed
// then tells which window could not be made, and why.
std::runtime_error CreationFailure(const std::string& what, const wchar_t* className) {
    // Read before anything else: building the message may call system functions that overwrite the
    // last error.
    const DWORD error = GetLastError();
    std::string message = what + " " + Narrow(className);
    if (error != ERROR_SUCCESS) {
        message += ": " + SystemErrorText(error);
    }
    return std::runtime_error(message);
}

} // namespace

Window::~Window() {
    // The handle is null if creation failed or the system has already destroyed the window, for
    // instance with its parent. The derived part is gone here, so messages sent during
    // DestroyWindow reach Window::HandleMessage and not an override.
    if (hwnd_ != nullptr) {
        DestroyWindow(hwnd_);
    }
}

void Window::Create(const CreateParams& params) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    // A class is registered once per process, and later windows of that name reuse its style and
    // brush. All users of one class name must therefore pass the same background, since
    // paintsItself_ below follows the parameters and not the registered class.
    if (GetClassInfoExW(instance, params.className, &windowClass) == FALSE) {
        windowClass.cbSize = sizeof windowClass;
        windowClass.style = params.classStyle;
        windowClass.lpfnWndProc = &Window::Procedure;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        // Every window carries the program's icon, wherever the system shows one (the
        // taskbar, the task switcher, a message box's owner). The system picks the size.
        windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(CURE_TRAINER_ICON));
        windowClass.hIconSm = static_cast<HICON>(
            LoadImageW(instance, MAKEINTRESOURCEW(CURE_TRAINER_ICON), IMAGE_ICON,
                       GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
        windowClass.hbrBackground = params.background;
        windowClass.lpszClassName = params.className;
        if (RegisterClassExW(&windowClass) == 0) {
            throw CreationFailure("Не удалось зарегистрировать класс окна", params.className);
        }
    }
    // Set before CreateWindowExW, which sends messages to Procedure before it returns; handlers
    // already rely on these members. The last argument, this, is how Procedure finds the object at
    // WM_NCCREATE.
    paintsItself_ = params.background == nullptr;
    textFont_ = params.font;
    const HWND created = CreateWindowExW(
        params.exStyle, params.className, params.caption, params.style, params.x, params.y,
        params.width, params.height, params.parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(params.controlId)), instance, this);
    if (created == nullptr) {
        throw CreationFailure("Не удалось создать окно", params.className);
    }
}

Window::CreateParams Window::ControlParams(const wchar_t* className, HWND parent, int controlId,
                                           const RECT& place, HFONT font) {
    // The background stays null, which makes Create mark the control as one that paints itself.
    CreateParams params;
    params.className = className;
    params.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    params.x = place.left;
    params.y = place.top;
    params.width = place.right - place.left;
    params.height = place.bottom - place.top;
    params.parent = parent;
    params.controlId = controlId;
    params.font = font;
    return params;
}

HWND Window::CreateChildButton(int controlId, const std::wstring& text, DWORD style,
                               const RECT& place) {
    const HWND button =
        CreateWindowExW(0, L"BUTTON", text.c_str(), WS_CHILD | WS_VISIBLE | style, place.left,
                        place.top, place.right - place.left, place.bottom - place.top, hwnd_,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId)),
                        GetModuleHandleW(nullptr), nullptr);
    if (button == nullptr) {
        throw std::runtime_error("Не удалось создать кнопку");
    }
    // A system button draws with the system's default font until told otherwise.
    if (textFont_ != nullptr) {
        SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(textFont_), FALSE);
    }
    return button;
}

void Window::UseDesignFont(DesignFont font) {
    designFont_ = font;
    // Needs a created window: dpi_ is filled in at WM_NCCREATE and is 0 before that.
    const UINT dpi = Dpi();
    ownFont_.emplace(font.face(dpi), dpi::Scale(font.height, dpi));
    textFont_ = ownFont_->Handle();
    GiveFontToControls();
}

void Window::GiveFontToControls() const {
    // Walks the direct children only; controls nested deeper are not reached. A child that is
    // itself a Window stores the font in its WM_SETFONT case.
    for (HWND control = GetWindow(hwnd_, GW_CHILD); control != nullptr;
         control = GetWindow(control, GW_HWNDNEXT)) {
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(textFont_), TRUE);
    }
}

UINT Window::Dpi() const {
    // For a top-level window the root is the window itself, so its own dpi_ is used. That is also
    // the fallback when the root belongs to other code and Of gives null.
    const HWND root = GetAncestor(hwnd_, GA_ROOT);
    if (root != nullptr && root != hwnd_) {
        // A control follows the window it lies in, which the system tells of a new DPI.
        if (const Window* top = Of(root)) {
            return top->dpi_;
        }
    }
    return dpi_;
}

int Window::Scaled(int designPixels) const {
    return dpi::Scale(designPixels, Dpi());
}

void Window::TakeDpi(UINT dpi, const RECT& place) {
    // The order matters: Scaled reads dpi_, and DpiChanged may measure with the font, so both must
    // be new before it runs. Resizing comes last, so that size handlers work with the new layout
    // values.
    dpi_ = dpi;
    if (designFont_) {
        ownFont_->Remake(designFont_->face(dpi_), dpi::Scale(designFont_->height, dpi_));
        textFont_ = ownFont_->Handle();
        GiveFontToControls();
    }
    DpiChanged();
    // SetWindowPos sends its place and size messages before it returns, so the flag is up just
    // while they are handled and an override can tell this resize from one by the user.
    takingNewDpi_ = true;
    SetWindowPos(hwnd_, nullptr, place.left, place.top, place.right - place.left,
                 place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
    takingNewDpi_ = false;
    InvalidateRect(hwnd_, nullptr, FALSE);
}

LRESULT Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        if (paintsItself_) {
            // Nonzero tells the system the background is dealt with; erasing first would flicker
            // before Paint's copy arrives.
            return 1;
        }
        break;
    case WM_PAINT:
        if (paintsItself_) {
            const PaintBuffer buffer(hwnd_);
            Paint(buffer.Dc(), buffer.Client());
            return 0;
        }
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // Top-level windows go on to the default handling, even when they paint themselves.
        if (paintsItself_ && (GetWindowLongPtrW(hwnd_, GWL_STYLE) & WS_CHILD) != 0) {
            InvalidateRect(hwnd_, nullptr, FALSE);
            return 0;
        }
        break;
    case WM_SETFONT:
        // Only the handle is kept and it is never deleted here, so the sender must keep the font
        // alive while the window uses it.
        textFont_ = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam) != FALSE) {
            InvalidateRect(hwnd_, nullptr, FALSE);
        }
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(textFont_);
    case WM_DPICHANGED:
        // Dragged onto a monitor with another scaling: the system's suggested rectangle
        // keeps the window under the pointer and its client area the same in design
        // pixels.
        TakeDpi(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    default:
        break;
    }
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

Window* Window::Of(HWND hwnd) {
    // The user data of a foreign window could hold anything, so it is read as a Window pointer
    // only when the window procedure is this one.
    if (GetWindowLongPtrW(hwnd, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&Window::Procedure)) {
        return nullptr;
    }
    return reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

LRESULT CALLBACK Window::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The object is tied to its handle here, so the HandleMessage calls that follow, still inside
    // CreateWindowExW, can use Handle() and Dpi().
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->hwnd_ = hwnd;
        self->dpi_ = dpi::OfWindow(hwnd);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // Some messages come before WM_NCCREATE, when no object is attached yet; they get the default
    // handling.
    if (self == nullptr) {
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    // The last message a window gets. Clearing both links stops the destructor from destroying the
    // window twice. Overrides of HandleMessage never see this message, and the object itself is
    // not deleted.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        self->hwnd_ = nullptr;
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    // No exception may unwind through the system's frames that called this procedure.
    try {
        // Runs ahead of the virtual call, so place changes are noticed even when an override keeps
        // the message to itself.
        self->placeWatch_.Handle(hwnd, message, lParam);
        return self->HandleMessage(message, wParam, lParam);
    } catch (...) {
        error_box::ReportCurrentException();
        return 0;
    }
}
