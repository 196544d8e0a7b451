// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/input/CureKey.h"

class QKeyEvent;

// A Qt key event as the engine knows keys. Letters and digits are taken by their place
// on the keyboard where the platform says it (X11 and Wayland key codes), so a Russian
// layout, or Shift on a digit, names the same key as a bare Latin one.
trainer::input::KeyPress CureKeyPressOf(const QKeyEvent& event);
