// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <windows.h>

// The cure picture (trainer/picture/CurePicture.h) as a device-independent bitmap laid
// over the button face's colour, in its own colours or greyed for a disabled button,
// `size` pixels square (the picture's own size scaled to a window's DPI).
class CurePictureBitmap {
public:
    enum class Look { Enabled, Greyed };

    CurePictureBitmap(Look look, COLORREF face, int size);
    ~CurePictureBitmap();

    CurePictureBitmap(const CurePictureBitmap&) = delete;
    CurePictureBitmap& operator=(const CurePictureBitmap&) = delete;

    // Copies the picture to `dc` with its top-left corner at x, y.
    void Draw(HDC dc, int x, int y) const;

    int Size() const { return size_; }

private:
    int size_;
    HBITMAP bitmap_;
};
