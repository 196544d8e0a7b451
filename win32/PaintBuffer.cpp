// SPDX-License-Identifier: MIT
#include "win32/PaintBuffer.h"

// Pairs BeginPaint with EndPaint around a client-sized bitmap, at least 1 by 1 so that an empty
// client area still gets one.
PaintBuffer::PaintBuffer(HWND hwnd) : hwnd_(hwnd), window_(BeginPaint(hwnd, &paint_)) {
    GetClientRect(hwnd, &client_);
    memory_ = CreateCompatibleDC(window_);
    bitmap_ = CreateCompatibleBitmap(window_, client_.right > 0 ? client_.right : 1,
                                     client_.bottom > 0 ? client_.bottom : 1);
    oldBitmap_ = SelectObject(memory_, bitmap_);
}

PaintBuffer::~PaintBuffer() {
    BitBlt(window_, 0, 0, client_.right, client_.bottom, memory_, 0, 0, SRCCOPY);
    // GDI does not delete a bitmap still selected into a DC, so the old one goes back first.
    SelectObject(memory_, oldBitmap_);
    DeleteObject(bitmap_);
    DeleteDC(memory_);
    EndPaint(hwnd_, &paint_);
}
