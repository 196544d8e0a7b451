// SPDX-License-Identifier: MIT
#include "qt/ProgramLook.h"

#include <QApplication>

void ApplyProgramLook() {
    QApplication::setStyle(QStringLiteral("Windows"));
    QApplication::setApplicationDisplayName(kApplicationTitle);
}
