// SPDX-License-Identifier: MIT
#include "win32/CureKeyMessages.h"

#include "trainer/Session.h"

namespace {

using trainer::input::Key;

// Turns Windows key messages into the engine's key presses and offers them to the session.
// CureKeyPressOf takes the key from wParam through KeyOf, the modifiers from the thread's key
// state and the repeat flag from lParam; TakeCureKey then passes the press to the session as a key
// down or a key up. Offset relies on Key numbering F1 to F12, Digit0 to Digit9 and A to Z without
// gaps, in that order within each run: VK_F3 becomes Key::F1 plus 2.
Key Offset(Key first, WPARAM by) {
    return static_cast<Key>(static_cast<int>(first) + static_cast<int>(by));
}

Key KeyOf(WPARAM virtualKey) {
    if (virtualKey >= VK_F1 && virtualKey <= VK_F12) {
        return Offset(Key::F1, virtualKey - VK_F1);
    }
    // The codes of the top row's digits equal their characters. The numeric keypad's digits have
    // codes of their own and end as Key::Other.
    if (virtualKey >= '0' && virtualKey <= '9') {
        return Offset(Key::Digit0, virtualKey - '0');
    }
    if (virtualKey >= 'A' && virtualKey <= 'Z') {
        return Offset(Key::A, virtualKey - 'A');
    }
    switch (virtualKey) {
    case VK_TAB:
        return Key::Tab;
    case VK_SPACE:
        return Key::Space;
    case VK_RETURN:
        return Key::Enter;
    case VK_ESCAPE:
        return Key::Escape;
    case VK_LEFT:
        return Key::Left;
    case VK_RIGHT:
        return Key::Right;
    case VK_UP:
        return Key::Up;
    case VK_DOWN:
        return Key::Down;
    case VK_PRIOR:
        return Key::PageUp;
    case VK_NEXT:
        return Key::PageDown;
    case VK_DELETE:
        return Key::Delete;
    case VK_BACK:
        return Key::Backspace;
    // Left and right variants fold into one key, so a binding cannot tell the two sides apart.
    case VK_CONTROL:
    case VK_LCONTROL:
    case VK_RCONTROL:
        return Key::Ctrl;
    case VK_SHIFT:
    case VK_LSHIFT:
    case VK_RSHIFT:
        return Key::Shift;
    case VK_MENU:
    case VK_LMENU:
    case VK_RMENU:
        return Key::Alt;
    case VK_LWIN:
    case VK_RWIN:
        return Key::Meta;
    default:
        return Key::Other;
    }
}

bool Held(int virtualKey) {
    // The high bit of the SHORT means down, which makes the value negative; the low bit is only
    // the toggle state.
    return GetKeyState(virtualKey) < 0;
}

} // namespace

bool IsKeyDown(const MSG& message) {
    return message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
}

std::optional<trainer::input::KeyPress> CureKeyPressOf(const MSG& message) {
    const bool down = IsKeyDown(message);
    if (!down && message.message != WM_KEYUP && message.message != WM_SYSKEYUP) {
        return std::nullopt;
    }
    // The key state as of this message, which the thread's queue keeps in step.
    std::uint8_t modifiers = trainer::input::kNoModifier;
    if (Held(VK_CONTROL)) {
        modifiers |= trainer::input::kCtrl;
    }
    if (Held(VK_SHIFT)) {
        modifiers |= trainer::input::kShift;
    }
    // A WM_SYSKEY message has Alt down (its context code), however the state reads.
    if (Held(VK_MENU) || (message.lParam & (1L << 29)) != 0) {
        modifiers |= trainer::input::kAlt;
    }
    // Bit 30: the key was down before this message, so it is the system's repeat.
    const bool repeat = down && (message.lParam & (1L << 30)) != 0;
    return trainer::input::KeyPress{{KeyOf(message.wParam), modifiers}, repeat};
}

bool TakeCureKey(const MSG& message, trainer::Session& session) {
    const std::optional<trainer::input::KeyPress> press = CureKeyPressOf(message);
    if (!press) {
        return false;
    }
    return IsKeyDown(message) ? session.CureKeyDown(*press) : session.CureKeyUp(*press);
}
