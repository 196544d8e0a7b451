// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/desktop/PixelRect.h"
#include "trainer/look/Rgb.h"

#include <windows.h>

// The engine's look data in GDI's types.

inline COLORREF ToColorRef(const trainer::look::Rgb& rgb) {
    return RGB(rgb.red, rgb.green, rgb.blue);
}

inline RECT ToRect(const trainer::PixelRect& rect) {
    return {rect.Left, rect.Top, trainer::Right(rect), trainer::Bottom(rect)};
}
