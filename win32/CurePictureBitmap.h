// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <windows.h>

// The cure picture (trainer/picture/CurePicture.h) as a device-independent bitmap laid over
// the button face's colour, in its own colours or greyed for a disabled button.
class CurePictureBitmap {
public:
    enum class Look { Enabled, Greyed };

    CurePictureBitmap(Look look, COLORREF face);
    ~CurePictureBitmap();

    CurePictureBitmap(const CurePictureBitmap&) = delete;
    CurePictureBitmap& operator=(const CurePictureBitmap&) = delete;

    // Copies the picture to `dc` with its top-left corner at x, y.
    void Draw(HDC dc, int x, int y) const;

private:
    HBITMAP bitmap_;
};
