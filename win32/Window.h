// SPDX-License-Identifier: MIT
#pragma once

#include "win32/Font.h"
#include "win32/PlaceWatch.h"

#include <functional>
#include <optional>
#include <string>
#include <windows.h>

// A window of the program with its own window procedure: HandleMessage gets every
// message the window receives, and what it leaves to Window::HandleMessage gets the
// rules every window of the program keeps:
// - a window made without a background brush paints all of itself, off screen and in
//   one copy (Paint), and is never erased first;
// - a control that paints itself is repainted when it gains or loses the focus, for it
//   shows which it has;
// - the font given by WM_SETFONT is the one it draws with and answers WM_GETFONT with;
// - a top-level window takes a new DPI (WM_DPICHANGED) at the place the system
//   suggests: its own font, where it has one, is made again at the new scaling and given
//   to every control in it, it lays itself out (DpiChanged), and it is repainted whole.
// An exception that escapes it goes to the application's default handler (ErrorBox.h)
// and the message counts as handled. The window is destroyed with the object.
class Window {
public:
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    HWND Handle() const { return hwnd_; }

    // Called at each change of the window's place or size (`moved`), and at the end of a
    // move or a resize the system ran itself (`placed`).
    void SetOnPlaceChanges(std::function<void()> moved, std::function<void()> placed) {
        placeWatch_.SetOnChanges(std::move(moved), std::move(placed));
    }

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
        // The font of the window's texts until WM_SETFONT gives it another.
        HFONT font = nullptr;
    };

    // A text face chosen for a DPI, and a height in design pixels.
    struct DesignFont {
        std::wstring (*face)(UINT dpi);
        int height;
    };

    Window() = default;
    // Throws when the window cannot be created.
    void Create(const CreateParams& params);
    // The parameters of a control that paints itself and takes the focus by the Tab key,
    // at `place` in its parent's client area.
    static CreateParams ControlParams(const wchar_t* className, HWND parent, int controlId,
                                      const RECT& place, HFONT font);
    // A classic button in this window, `place` in pixels, with this window's font.
    // Throws when it cannot be made.
    HWND CreateChildButton(int controlId, const std::wstring& text, DWORD style, const RECT& place);

    // Gives the window its own font, made now at its DPI and again at every new one.
    void UseDesignFont(DesignFont font);
    HFONT TextFont() const { return textFont_; }

    // The DPI the window is laid out at. A control has the DPI of the window it lies in.
    UINT Dpi() const;
    // Design pixels at the window's DPI.
    int Scaled(int designPixels) const;
    // True while the window takes the place of a new DPI.
    bool TakingNewDpi() const { return takingNewDpi_; }

    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // Draws the whole client area `client` onto `dc`, for a window without a background
    // brush.
    virtual void Paint(HDC /*dc*/, const RECT& /*client*/) {}
    // The window has a new DPI and, where it has one, its font at that DPI; its place and
    // size follow right after: what it lays out in design pixels follows now.
    virtual void DpiChanged() {}

private:
    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // The program's window behind `hwnd`, or null for any other.
    static Window* Of(HWND hwnd);
    // The window takes `dpi` and, in screen pixels, the outer rectangle `place`.
    void TakeDpi(UINT dpi, const RECT& place);
    void GiveFontToControls() const;

    HWND hwnd_ = nullptr;
    bool paintsItself_ = false;
    UINT dpi_ = 0;
    bool takingNewDpi_ = false;
    std::optional<DesignFont> designFont_;
    std::optional<Font> ownFont_;
    HFONT textFont_ = nullptr;
    PlaceWatch placeWatch_;
};
