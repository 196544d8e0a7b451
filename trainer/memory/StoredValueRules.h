// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/Settings.h"
#include "trainer/desktop/PixelRect.h"
#include "trainer/input/CureKey.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace trainer {

// The rules a value read back from the program's settings file must pass before the
// program uses it. The file is outside input: the user may have edited it, another
// version may have written it, a crash of some other program may have garbled it. Each
// rule says in words why a value fails, for the line the program prints when it falls
// back to the default. No toolkit here: each frontend keeps its file with its own
// toolkit's storage and checks what it reads with these rules.

// A stored value that passed its rule, or why it did not (Problem is then non-empty).
template <typename T> struct Checked {
    std::optional<T> Value;
    std::string Problem;
};

// One of the four settings as text: a plain decimal number ("6", "6.1"; no sign, no
// exponent, no spaces; a decimal comma, which an older file may hold, is a point) inside the rule's
// range and on its step (a whole number of steps above the minimum), so it is a value the spin edit
// itself could have reached. The value comes back rounded to the rule's decimals, free of binary
// noise.
Checked<double> CheckStoredSetting(const SettingRule& rule, std::string_view text);

// A setting as the file keeps it: the number as its box shows it ("3", "0.5", "6.0"),
// with a decimal point in every locale.
std::string FormatStoredSetting(const SettingRule& rule, double value);

// A window's left or top edge: a whole number of pixels, negative allowed (screens left
// of or above the primary one), within what any desktop can hold.
Checked<int> CheckStoredCoordinate(std::string_view text);

// A window's width or height: a whole number of pixels from `minimum` (the window's
// smallest size) to `maximum` (the whole desktop's, all screens together: a window the
// user stretched over two of them is that large).
Checked<int> CheckStoredExtent(std::string_view text, int minimum, int maximum);

// A window's state that is on or off: "1" or "0", as the program writes it.
Checked<bool> CheckStoredSwitch(std::string_view text);

// A folder's path as the program wrote it: absolute (from "/", or a Windows drive's
// "C:\" or a share's "\\"), one line of printable characters without blanks at its
// ends (the file trims them), no longer than any system takes. Whether the folder still
// exists is for the frontend to see when it opens it.
Checked<std::string> CheckStoredFolder(std::string_view text);

// The cure's key by its name (input::ParseKeyName); empty is no key, one the player took
// away.
Checked<input::KeyChord> CheckStoredCureKey(std::string_view text);

// How much of a window's grab area must lie on one screen for the user to take hold of
// it: this many pixels each way, or all of the area where it is smaller.
inline constexpr int kGrabHoldPixels = 8;

// Empty when enough of `grabArea` (the part of a window a press drags it by, in screen
// pixels) lies on one of `screens` (their areas now); else why not. A place remembered
// from a screen that is gone or has shrunk would leave the window where no press can
// bring it back.
std::string ProblemWithGrabArea(const PixelRect& grabArea, std::span<const PixelRect> screens);

// The one line a frontend prints on standard error when a stored value fails its rule:
// the file, the key, the stored text (control characters escaped, cut at a sane
// length), the problem and the value used instead.
std::string FallbackNotice(std::string_view file, std::string_view key, std::string_view stored,
                           std::string_view problem, std::string_view used);

} // namespace trainer
