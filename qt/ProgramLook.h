// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/Design.h"

#include <QFont>
#include <QString>

// The application's title: the main window's caption and the exception box's.
inline const QString kApplicationTitle = QString::fromUtf8(
    trainer::design::kTitle.data(), static_cast<qsizetype>(trainer::design::kTitle.size()));

// The face and size of the main window's texts.
QFont MainWindowFont();

// The program's look, set once on the application object before any window exists:
// the classic, unthemed style of buttons, frames and the statistics list, the title,
// and the main window's font as the default font.
void ApplyProgramLook();
