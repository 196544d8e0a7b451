// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/desktop/PixelRect.h"

namespace trainer {

// What one run leaves for the next: the four settings and where the user put the
// windows. The repeat switch and the statistics are not among them: the mob never
// starts casting by itself, and every run counts afresh.
struct RememberedState {
    int Pause = 0;
    double MobCast = 0;
    double CharCast = 0;
    double Reuse = 0;
    // The windows' outer rectangles. The main window's size is fixed, so only its
    // place is kept; its size here serves to check that place.
    PixelRect MainWindow;
    PixelRect MobBar;
    PixelRect CharBar;
    PixelRect CureButton;

    friend bool operator==(const RememberedState&, const RememberedState&) = default;
};

} // namespace trainer
