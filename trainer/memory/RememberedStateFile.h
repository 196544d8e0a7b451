// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/desktop/PixelRect.h"
#include "trainer/memory/KeyValueStore.h"
#include "trainer/memory/RememberedState.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace trainer {

// How a stored place of one window is checked. The file keeps each window in a group of
// its own: MainWindow (Left, Top), MobBar, CharBar, CureButton and HistoryWindow (Left,
// Top, Width, Height).
struct WindowKeeping {
    // The smallest size the user can give the window; unused for the main window.
    int MinWidth = 1;
    int MinHeight = 1;
    // The part of a window at `place` (screen pixels) that a press drags it by: a bar
    // all over, the cure button's window beside the button, the main window its caption.
    std::function<PixelRect(const PixelRect& place)> GrabArea;
};

struct WindowsKeeping {
    WindowKeeping MainWindow;
    WindowKeeping MobBar;
    WindowKeeping CharBar;
    WindowKeeping CureButton;
    WindowKeeping HistoryWindow;
};

struct RememberedRead {
    RememberedState State;
    // One line for each stored value that failed its rule (FallbackNotice).
    std::vector<std::string> Notices;
};

// The state the last run left, each value checked by its rule (StoredValueRules.h):
// a value that is not stored takes its default quietly, one that fails its rule takes
// its default with a notice, and neither touches the others. A size is checked before
// the place it belongs to; a place whose window could not be grabbed on any of
// `screens` (their available areas now) falls back, Left and Top together, to the
// default place. The history window's place is taken only whole: without both of its
// coordinates it has none, and opens where the system puts it; a size that fails takes
// the size in `defaults` (the window's own). `file` names the file in the notices.
RememberedRead ReadRememberedState(const KeyValueStore& store, std::string_view file,
                                   const RememberedState& defaults, const WindowsKeeping& windows,
                                   std::span<const PixelRect> screens);

// Stores every remembered value, in the form ReadRememberedState accepts.
void WriteRememberedState(KeyValueStore& store, const RememberedState& state);

// Whether the history opens maximized: "1" or "0" (CheckStoredSwitch).
inline constexpr std::string_view kHistoryMaximizedKey = "HistoryWindow/Maximized";

// The folder the history was last saved in (CheckStoredFolder).
inline constexpr std::string_view kSaveFolderKey = "HistoryWindow/SaveFolder";

// The key the cure is bound to (CheckStoredCureKey).
inline constexpr std::string_view kCureKeyKey = "Cure/Key";

// The keys of the four settings.
inline constexpr std::string_view kPauseKey = "Settings/Pause";
inline constexpr std::string_view kMobCastKey = "Settings/MobCast";
inline constexpr std::string_view kCharCastKey = "Settings/CharCast";
inline constexpr std::string_view kReuseKey = "Settings/Reuse";

} // namespace trainer
