// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/desktop/PixelRect.h"

#include <span>

namespace trainer {

// Where a window goes on a desktop of one or more screens. `window` is the place it
// asks for (its outer rectangle, frame included: the design's place, a remembered one,
// or where it is when the screens change); `areas` is the usable area of each screen,
// outside panels and task bars, in the same pixels.
//
// A window that lies wholly on the usable desktop keeps its place, even across two
// screens. Otherwise it moves the least distance that brings it wholly inside one
// screen's area; a window wider or taller than an area keeps its left or top edge on
// that area's, so its top-left corner, where a caption and the first controls are, can
// be reached. Without any usable area (no screen known) the window keeps its place.
PixelRect FitToScreens(const PixelRect& window, std::span<const PixelRect> areas);

// Whether `window` lies wholly on the usable desktop, one screen or more.
bool LiesOnScreens(const PixelRect& window, std::span<const PixelRect> areas);

} // namespace trainer
