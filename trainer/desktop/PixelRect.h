// SPDX-License-Identifier: MIT
#pragma once

namespace trainer {

// A rectangle on the desktop in screen pixels: a window's place and size, a screen's
// area, the part of a window a press drags it by.
struct PixelRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The first column and row past the rectangle.
inline int Right(const PixelRect& rect) {
    return rect.Left + rect.Width;
}
inline int Bottom(const PixelRect& rect) {
    return rect.Top + rect.Height;
}

// The overlap of two rectangles; empty (zero width or height) when they do not meet.
PixelRect Intersection(const PixelRect& a, const PixelRect& b);

} // namespace trainer
