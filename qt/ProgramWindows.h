// SPDX-License-Identifier: MIT
#pragma once

#include "qt/uButton.h"
#include "qt/uCharProgressBar.h"
#include "qt/uMain.h"
#include "qt/uMobProgressBar.h"

// The program's four windows, alive together from start-up to the end. The members are
// created in the order start-up needs (the main window first, then the mob's bar, the
// character's bar and the cure button) and freed in reverse. Each window reaches the
// others it works with through references given at creation rather than through global
// variables, so a test can build the whole program as often as it likes.
class ProgramWindows {
public:
    ProgramWindows();
    // Every timer stops before any window is freed, so no tick runs into a half-freed
    // program: the main window's timers drive the other windows' controls.
    ~ProgramWindows();

    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    TfMain fMain;
    TfMobProgressBar fMobProgressBar{fMain};
    TfCharProgressBar fCharProgressBar;
    TfButton fButton{fMain};
};
