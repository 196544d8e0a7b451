// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

// The windowing platform the program asks Qt for, before Qt picks one itself.
//
// The floating windows must sit where the user put them and stay above the game. Under
// Wayland a client can do neither: the compositor places its windows and keeps none of
// them above others. So where an X display is there (X11, or XWayland in a Wayland
// session), the program asks for X11, with Wayland as the fallback should the X display
// not answer. Without an X display, and whenever the user chose a platform
// (QT_QPA_PLATFORM, -platform), Qt chooses as usual.
//
// `arguments` is the command line; `environment` reads a variable (null when unset).
// Nothing when Qt should choose.
std::optional<std::string>
PreferredPlatform(std::span<char* const> arguments,
                  const std::function<const char*(const char*)>& environment);

// Asks Qt for the preferred platform, through QT_QPA_PLATFORM. Call before the
// application object is made.
void ChoosePlatform(int argc, char** argv);
