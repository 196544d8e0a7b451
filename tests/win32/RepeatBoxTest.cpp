// SPDX-License-Identifier: MIT
// The repeat box reaches into the pause edit beside it, as the design lays them out:
// whatever the box repaints, the edit stays whole on the screen.
#include "NoMainWindowEvents.h"
#include "win32/MainWindow.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Lets the window's paints and the box's look changes happen.
void Pump() {
    const ULONGLONG until = GetTickCount64() + 300;
    while (GetTickCount64() < until) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        Sleep(10);
    }
}

// The screen's pixels in `rect` (screen coordinates), row by row, as the player sees them.
std::vector<COLORREF> ScreenPixels(const RECT& rect) {
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    GdiFlush();
    std::vector<COLORREF> pixels;
    const auto* dib = static_cast<const DWORD*>(bits);
    for (int i = 0; i < width * height; ++i) {
        // A 32-bit DIB holds blue, green, red: the reverse of a COLORREF.
        pixels.push_back(RGB((dib[i] >> 16) & 0xFF, (dib[i] >> 8) & 0xFF, dib[i] & 0xFF));
    }
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

TEST(RepeatBox, RepaintedLeavesThePauseEditWhole) {
    MainWindow window(NoEvents());
    window.Show(SW_SHOWNORMAL);
    SetForegroundWindow(window.Handle());
    // Created first, the box comes first among the window's children; the edit next.
    const HWND box = GetWindow(window.Handle(), GW_CHILD);
    const HWND edit = GetWindow(box, GW_HWNDNEXT);
    RECT boxPlace{};
    GetWindowRect(box, &boxPlace);
    RECT editPlace{};
    GetWindowRect(edit, &editPlace);
    ASSERT_GT(boxPlace.right, editPlace.left) << "the design's box reaches into the edit";
    InvalidateRect(edit, nullptr, TRUE);
    UpdateWindow(edit);
    Pump();
    const std::vector<COLORREF> edited = ScreenPixels(editPlace);
    const auto width = static_cast<std::size_t>(editPlace.right - editPlace.left);
    const auto height = static_cast<std::size_t>(editPlace.bottom - editPlace.top);
    // The edit's sunken edge: its outer left column is the shadow's colour, below the
    // top edge's rows.
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    ASSERT_NE(shadow, RGB(0, 0, 0)) << "the box's black would not show on the border";
    for (std::size_t y = 2; y + 2 < height; ++y) {
        ASSERT_EQ(edited[y * width], shadow) << "the edit as it paints itself, row " << y;
    }

    // The box changes look at the focus, at a hover and at a click, painting itself anew.
    SetFocus(box);
    SendMessageW(box, BM_SETSTATE, TRUE, 0);
    SendMessageW(box, BM_SETSTATE, FALSE, 0);
    SendMessageW(box, BM_CLICK, 0, 0);
    InvalidateRect(box, nullptr, TRUE);
    UpdateWindow(box);
    Pump();
    const std::vector<COLORREF> after = ScreenPixels(editPlace);
    for (std::size_t y = 2; y + 2 < height; ++y) {
        EXPECT_EQ(after[y * width], shadow) << "the edit's left border, row " << y;
    }
    int changed = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
        changed += after[i] != edited[i] ? 1 : 0;
    }
    EXPECT_EQ(changed, 0) << "pixels of the edit the box painted over";
}

} // namespace
