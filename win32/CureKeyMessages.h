// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/input/CureKey.h"

#include <optional>
#include <windows.h>

namespace trainer {
class Session;
}

// A key message as the engine knows keys, or none for a message that is no key's. The
// key comes from the virtual-key code, never from the layout: a Russian layout renames
// neither F3 nor the digits, and a letter is the key where the Latin one sits.
std::optional<trainer::input::KeyPress> CureKeyPressOf(const MSG& message);

// Whether `message` is a key going down (rather than up).
bool IsKeyDown(const MSG& message);

// The message loop's first look at a message, before the main window's keys and the
// dialog keys take it: true when it was the cure's key, which the session has taken and
// no window may see.
bool TakeCureKey(const MSG& message, trainer::Session& session);
