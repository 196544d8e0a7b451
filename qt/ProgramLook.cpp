// SPDX-License-Identifier: MIT
#include "qt/ProgramLook.h"

#include "qt/Fonts.h"
#include "qt/LookTypes.h"
#include "trainer/look/MainWindowLook.h"

#include <QApplication>

QFont MainWindowFont() {
    const trainer::look::FontLook& font = trainer::look::kMainFont;
    return FontWithCyrillicFallback(ToQString(font.face), font.pixelHeight);
}

void ApplyProgramLook() {
    QApplication::setStyle(QStringLiteral("Windows"));
    QApplication::setApplicationDisplayName(kApplicationTitle);
    // Every text a window shows has a font of its own, yet a line edit lays its text out
    // first in the default font: the desktop's default face would be one more font file
    // loaded at start, for a layout that is thrown away. The class fonts a desktop theme
    // may give stay as they are.
    QGuiApplication::setFont(MainWindowFont());
}
