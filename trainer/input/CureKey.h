// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The key the player binds to the cure, as the engine knows keys: by their place on the
// keyboard, never by the letter a layout puts there, so a Russian layout binds and
// presses the same key as a Latin one. Each frontend translates its own key events into
// these; the rules of which may be bound, what each is called in the settings file and
// what a press does are here once.
namespace trainer::input {

// clang-format off
enum class Key : std::uint8_t {
    None,
    // What may be bound.
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    // The main window's own: it moves the focus, presses, steps and closes with them.
    Tab, Space, Enter, Escape, Left, Right, Up, Down, PageUp, PageDown,
    // The chooser's: they remove the binding.
    Delete, Backspace,
    // A modifier pressed alone.
    Ctrl, Shift, Alt,
    // The system's own key (the Windows key, Super).
    Meta,
    // Anything else: the keypad, punctuation, keys a layout has and another has not.
    Other,
};
// clang-format on

// Held with a key; combined with |.
enum Modifiers : std::uint8_t {
    kNoModifier = 0,
    kCtrl = 1,
    kShift = 2,
    kAlt = 4,
};

struct KeyChord {
    Key key = Key::None;
    std::uint8_t modifiers = kNoModifier;

    friend bool operator==(const KeyChord&, const KeyChord&) = default;
};

// What the chooser makes of a key pressed there.
enum class Verdict {
    Bound,         // taken as the cure's key
    Waiting,       // a modifier alone: the key it goes with is still to come
    Removes,       // Delete or Backspace: the binding goes
    Cancels,       // Esc: the chooser closes, the binding stays
    MainWindowKey, // refused: the main window needs it
    SystemKey,     // refused: Windows or X keep it for themselves
    NotBindable,   // refused: not a key the cure can take
};

Verdict Judge(const KeyChord& chord);

// Why a refused key was refused, in the player's words; empty for the others.
std::string_view RefusalReason(Verdict verdict);

// The key's name in the settings file and the menu: "F3", "Ctrl+2", "Ctrl+Shift+Q".
// Only for a chord Judge binds.
std::string KeyName(const KeyChord& chord);

// The chord a name stands for, when Judge would bind it. Names are read case-blind and
// the modifiers in any order, each at most once; a name the program would not write
// for a bindable chord ("Tab", "Alt+F4", "Numpad1") is none.
std::optional<KeyChord> ParseKeyName(std::string_view name);

// One key event as a frontend saw it.
struct KeyPress {
    KeyChord chord;
    // The system's auto-repeat of a key already held: never a press of its own.
    bool autoRepeat = false;
};

// The cure's key at work: which presses start the cure, and which events the key eats
// so that the control with the focus never sees them.
class CureKeyPresses {
public:
    void Bind(std::optional<KeyChord> chord);
    const std::optional<KeyChord>& Bound() const { return bound_; }

    enum class Down {
        NotTheCureKey, // the event goes on to the control with the focus
        Press,         // the cure is pressed
        Swallowed,     // the cure's key, held or repeating: no press, and no control's
    };
    Down KeyDown(const KeyPress& press);
    // Whether the released key is the cure's held one (its release is eaten with its
    // press).
    bool KeyUp(const KeyPress& release);
    // The program lost the keyboard: a key held now is let go where the program does not
    // see it, and its next press is a press.
    void LetGo();

private:
    std::optional<KeyChord> bound_;
    bool held_ = false;
};

} // namespace trainer::input
