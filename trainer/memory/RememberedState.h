// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/desktop/PixelRect.h"
#include "trainer/input/CureKey.h"

#include <optional>
#include <string>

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
    // The removal history's window has no place in the design: it opens where the system
    // puts it until the user moves or resizes it, and only then has one here. Its place
    // is its outer top-left corner like the others', its size the area inside the frame
    // the system draws around it, which is not known before the window is shown.
    std::optional<PixelRect> HistoryWindow;
    // Whether the history opens maximized, over its place above: none until the user
    // maximized or restored it, so a run that never did writes neither.
    std::optional<bool> HistoryMaximized;
    // The folder the history was last saved in, where the save dialog opens; empty
    // until the first save.
    std::string SaveFolder{};
    // The key the cure is bound to: none until the player chose one or took it away,
    // so a run that never did writes nothing; a chord of Key::None is a binding the
    // player removed.
    std::optional<input::KeyChord> CureKey{};

    friend bool operator==(const RememberedState&, const RememberedState&) = default;
};

} // namespace trainer
