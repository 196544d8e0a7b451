// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/Design.h"
#include "win32/Utf16.h"

#include <string>

// The application's title, also the main window's caption and that of its error boxes.
inline const std::wstring kApplicationTitle = Widen(trainer::design::kTitle);
