// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The application's title: the main window's caption and the exception box's.
inline const QString kApplicationTitle = QStringLiteral("Тренажер ворнеля");

// The program's look, set once on the application object before any window exists:
// the classic, unthemed style of buttons, frames and the statistics list, and the
// title.
void ApplyProgramLook();
