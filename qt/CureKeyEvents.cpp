// SPDX-License-Identifier: MIT
#include "qt/CureKeyEvents.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <array>
#include <optional>

namespace {

using trainer::input::Key;

// Xkb key codes of a PC keyboard (evdev's plus 8), as X11 and Wayland both give them.
constexpr quint32 kDigitOneCode = 10; // 1 to 9, then 0
// Ordered by key code, row by row of the keyboard. The codes jump between rows, so letters need a
// table where digits need only a subtraction.
constexpr std::array<std::pair<quint32, char>, 26> kLetterCodes{{
    {24, 'Q'}, {25, 'W'}, {26, 'E'}, {27, 'R'}, {28, 'T'}, {29, 'Y'}, {30, 'U'},
    {31, 'I'}, {32, 'O'}, {33, 'P'}, {38, 'A'}, {39, 'S'}, {40, 'D'}, {41, 'F'},
    {42, 'G'}, {43, 'H'}, {44, 'J'}, {45, 'K'}, {46, 'L'}, {52, 'Z'}, {53, 'X'},
    {54, 'C'}, {55, 'V'}, {56, 'B'}, {57, 'N'}, {58, 'M'},
}};

// Works only while the enumerators of Key that it steps through stay consecutive and in order:
// Digit0 to Digit9, A to Z and F1 to F12.
Key Offset(Key first, int by) {
    return static_cast<Key>(static_cast<int>(first) + by);
}

bool KeyCodesArePlaces() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

// Gives the key by its place, or nothing if the code is neither a digit's nor a letter's. Code 12
// is 12 - 10 = 2 steps after Digit1, so Digit3; code 19 is Digit0, which lies after 9 on the
// keyboard but before Digit1 in Key; code 54 is found in the table as C.
std::optional<Key> KeyAtCode(quint32 code) {
    if (code >= kDigitOneCode && code < kDigitOneCode + 9) {
        return Offset(Key::Digit1, static_cast<int>(code - kDigitOneCode));
    }
    if (code == kDigitOneCode + 9) {
        return Key::Digit0;
    }
    for (const auto& [letterCode, letter] : kLetterCodes) {
        if (letterCode == code) {
            return Offset(Key::A, letter - 'A');
        }
    }
    return std::nullopt;
}

Key KeyOf(const QKeyEvent& event) {
    // Must come first: a keypad digit carries the same Qt key as the one in the main row and would
    // otherwise be taken for it.
    if (event.modifiers().testFlag(Qt::KeypadModifier)) {
        return Key::Other;
    }
    // The place goes before Qt's key, which depends on the layout. Keys without a place in the
    // table, such as F5 or Tab, go on to the checks below.
    if (KeyCodesArePlaces()) {
        if (const std::optional<Key> key = KeyAtCode(event.nativeScanCode())) {
            return *key;
        }
    }
    const int qtKey = event.key();
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) {
        return Offset(Key::F1, qtKey - Qt::Key_F1);
    }
    // Digits and letters get here when the platform's codes are not used as places or the code is
    // not a known one; then the layout decides.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        return Offset(Key::Digit0, qtKey - Qt::Key_0);
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        return Offset(Key::A, qtKey - Qt::Key_A);
    }
    switch (qtKey) {
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab. Both become Tab, and the Shift is kept in the chord's
    // modifiers.
    case Qt::Key_Backtab:
        return Key::Tab;
    case Qt::Key_Space:
        return Key::Space;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Key::Enter;
    case Qt::Key_Escape:
        return Key::Escape;
    case Qt::Key_Left:
        return Key::Left;
    case Qt::Key_Right:
        return Key::Right;
    case Qt::Key_Up:
        return Key::Up;
    case Qt::Key_Down:
        return Key::Down;
    case Qt::Key_PageUp:
        return Key::PageUp;
    case Qt::Key_PageDown:
        return Key::PageDown;
    case Qt::Key_Delete:
        return Key::Delete;
    case Qt::Key_Backspace:
        return Key::Backspace;
    case Qt::Key_Control:
        return Key::Ctrl;
    case Qt::Key_Shift:
        return Key::Shift;
    case Qt::Key_Alt:
        return Key::Alt;
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
        return Key::Meta;
    default:
        return Key::Other;
    }
}

} // namespace

// Ctrl, Shift and Alt are gathered as bits, so Ctrl+Shift+C gives the key C with kCtrl | kShift. A
// held Meta key leaves no bit.
trainer::input::KeyPress CureKeyPressOf(const QKeyEvent& event) {
    std::uint8_t modifiers = trainer::input::kNoModifier;
    if (event.modifiers().testFlag(Qt::ControlModifier)) {
        modifiers |= trainer::input::kCtrl;
    }
    if (event.modifiers().testFlag(Qt::ShiftModifier)) {
        modifiers |= trainer::input::kShift;
    }
    if (event.modifiers().testFlag(Qt::AltModifier)) {
        modifiers |= trainer::input::kAlt;
    }
    return {{KeyOf(event), modifiers}, event.isAutoRepeat()};
}
