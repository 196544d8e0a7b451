// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/desktop/PerWindow.h"
#include "trainer/desktop/PixelRect.h"
#include "trainer/memory/RememberedStateFile.h"

namespace trainer {

struct PixelSize {
    int Width = 0;
    int Height = 0;

    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// What a frontend measures of its windows, in screen pixels, for what of each window a
// place must leave on the screens.
struct WindowMetrics {
    // The smallest outer size the user can give each window; the main window's is fixed,
    // and its entry unused.
    PerWindow<PixelSize> Smallest{{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}};
    // From the outer top edge of the main window and of the history to their client
    // areas: the caption with the frame above it.
    int MainCaption = 0;
    int HistoryCaption = 0;
    // The cure button's window as measured: its outer size, and its drag handle (the
    // window's own surface beside the button, inside the sizing frame) from its outer
    // top-left corner.
    PixelSize CureButtonOuter;
    PixelRect CureButtonHandle;
};

// The part of each window a press drags it by, at any place and size: the main window
// and the history by their captions, a bar all over, the cure button's window by its
// handle, which grows with the window and keeps its margins to the window's edges.
WindowsKeeping KeepingOf(const WindowMetrics& metrics);

} // namespace trainer
