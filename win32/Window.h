// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

// A window of the program with its own window procedure: HandleMessage gets every
// message the window receives. An exception that escapes it goes to the application's
// default handler (ErrorBox.h) and the message counts as handled. The window is
// destroyed with the object.
class Window {
public:
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    HWND Handle() const { return hwnd_; }

protected:
    // What CreateWindowExW is given. The class is registered on first use, with the
    // given background brush (null: the window paints all of it) and class styles.
    struct CreateParams {
        const wchar_t* className = nullptr;
        DWORD classStyle = 0;
        HBRUSH background = nullptr;
        DWORD exStyle = 0;
        DWORD style = 0;
        const wchar_t* caption = L"";
        int x = CW_USEDEFAULT;
        int y = CW_USEDEFAULT;
        int width = CW_USEDEFAULT;
        int height = CW_USEDEFAULT;
        HWND parent = nullptr;
        int controlId = 0;
    };

    Window() = default;
    // Throws when the window cannot be created.
    void Create(const CreateParams& params);

    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    HWND hwnd_ = nullptr;
};
