// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

// Moves a top-level window onto the usable desktop (the screens' work areas, outside
// the taskbar) by the program's place rule (trainer/WindowPlace.h): a window that lies
// wholly on it stays where it is.
void FitToScreens(HWND window);
