// SPDX-License-Identifier: MIT
#include "trainer/desktop/WindowMetrics.h"

namespace trainer {

namespace {

// Pairs each window's smallest size with a function that maps a place to the part of the window a
// press drags. KeepingOf combines a top strip, the whole rectangle and an inset handle; the
// functions hold copies of the measurements, so they outlive the metrics.
WindowKeeping ByCaption(const PixelSize& smallest, int caption) {
    return {smallest.Width, smallest.Height, [caption](const PixelRect& place) {
                return PixelRect{place.Left, place.Top, place.Width, caption};
            }};
}

WindowKeeping AllOver(const PixelSize& smallest) {
    return {smallest.Width, smallest.Height, [](const PixelRect& place) { return place; }};
}

} // namespace

WindowsKeeping KeepingOf(const WindowMetrics& metrics) {
    using enum ProgramWindow;
    const PixelRect handle = metrics.CureButtonHandle;
    // The margins stay fixed, so the handle takes up growth: with a window 100 wide and a handle
    // 20 wide at 4, the margin is 76, and at 120 wide the handle becomes 40.
    const int rightMargin = metrics.CureButtonOuter.Width - Right(handle);
    const int bottomMargin = metrics.CureButtonOuter.Height - Bottom(handle);
    const PixelSize& cureSmallest = metrics.Smallest[CureButton];
    return {ByCaption(metrics.Smallest[MainWindow], metrics.MainCaption),
            AllOver(metrics.Smallest[MobBar]),
            AllOver(metrics.Smallest[CharBar]),
            {cureSmallest.Width, cureSmallest.Height,
             [handle, rightMargin, bottomMargin](const PixelRect& place) {
                 return PixelRect{place.Left + handle.Left, place.Top + handle.Top,
                                  place.Width - handle.Left - rightMargin,
                                  place.Height - handle.Top - bottomMargin};
             }},
            ByCaption(metrics.Smallest[HistoryWindow], metrics.HistoryCaption)};
}

} // namespace trainer
