// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/desktop/PixelRect.h"

#include <vector>
#include <windows.h>

// The screens' work areas (outside the taskbar), in screen pixels.
std::vector<trainer::PixelRect> ScreenWorkAreas();

// A window's outer rectangle, frame included, in screen pixels.
trainer::PixelRect OuterRect(HWND window);

// Moves a top-level window onto the usable desktop by the program's place rule
// (trainer/desktop/WindowPlace.h): a window that lies wholly on it stays where it is.
void FitToScreens(HWND window);
