// SPDX-License-Identifier: MIT
#include "qt/ProgramWindows.h"

#include <QTimer>

// Hands the main window the three windows built after it; on destruction, stops the four timers
// first.
ProgramWindows::ProgramWindows() {
    fMain.UseFloatingWindows(fMobProgressBar, fCharProgressBar, fButton);
}

ProgramWindows::~ProgramWindows() {
    fMobProgressBar.tMob->SetEnabled(false);
    fMain.tMobCastPause->stop();
    fMain.tChar->SetEnabled(false);
    fMain.tReuse->SetEnabled(false);
}
