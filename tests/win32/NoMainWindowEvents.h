// SPDX-License-Identifier: MIT
#pragma once

#include "win32/MainWindow.h"

// Events for a main window under test that only looks at itself: each does nothing.
inline MainWindowEvents NoEvents() {
    MainWindowEvents events;
    events.shown = [] {};
    events.repeatToggled = [](bool) {};
    events.pauseChanged = [](int) {};
    events.mobCastTimeChanged = [](double) {};
    events.charCastTimeChanged = [](double) {};
    events.reuseTimeChanged = [](double) {};
    events.resetClicked = [] {};
    events.copyClicked = [] {};
    events.minimizedChanged = [](bool) {};
    events.screensChanged = [] {};
    events.moved = [] {};
    events.placed = [] {};
    events.closed = [] {};
    return events;
}
