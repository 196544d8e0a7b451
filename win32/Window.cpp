// SPDX-License-Identifier: MIT
#include "win32/Window.h"

#include "win32/ErrorBox.h"
#include "win32/resources/ResourceIds.h"

#include <stdexcept>

Window::~Window() {
    if (hwnd_ != nullptr) {
        DestroyWindow(hwnd_);
    }
}

void Window::Create(const CreateParams& params) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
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
            throw std::runtime_error("Не удалось зарегистрировать класс окна");
        }
    }
    const HWND created = CreateWindowExW(
        params.exStyle, params.className, params.caption, params.style, params.x, params.y,
        params.width, params.height, params.parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(params.controlId)), instance, this);
    if (created == nullptr) {
        throw std::runtime_error("Не удалось создать окно");
    }
}

LRESULT Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

LRESULT CALLBACK Window::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self == nullptr) {
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        self->hwnd_ = nullptr;
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    // No exception may unwind through the system's frames that called this procedure.
    try {
        return self->HandleMessage(message, wParam, lParam);
    } catch (...) {
        error_box::ReportCurrentException();
        return 0;
    }
}
