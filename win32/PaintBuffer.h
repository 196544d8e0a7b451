// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

// A window's paint cycle drawn off screen and shown in one copy, so a control that
// repaints often (a cast bar 40 times a second) never flickers. Draw on Dc(); the
// buffer is copied to the window when this object ends.
class PaintBuffer {
public:
    explicit PaintBuffer(HWND hwnd);
    ~PaintBuffer();

    PaintBuffer(const PaintBuffer&) = delete;
    PaintBuffer& operator=(const PaintBuffer&) = delete;

    HDC Dc() const { return memory_; }
    const RECT& Client() const { return client_; }

private:
    HWND hwnd_;
    PAINTSTRUCT paint_{};
    HDC window_;
    RECT client_{};
    HDC memory_;
    HBITMAP bitmap_;
    HGDIOBJ oldBitmap_;
};
