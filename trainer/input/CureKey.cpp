// SPDX-License-Identifier: MIT
#include "trainer/input/CureKey.h"

#include <array>
#include <utility>

namespace trainer::input {

namespace {

bool Between(Key key, Key first, Key last) {
    return key >= first && key <= last;
}

bool IsBindableKey(Key key) {
    return Between(key, Key::F1, Key::Z);
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameCaseBlind(std::string_view left, std::string_view right) {
    if (left.size() != right.size()) {
        return false;
    }
    for (std::size_t at = 0; at < left.size(); ++at) {
        if (Lower(left[at]) != Lower(right[at])) {
            return false;
        }
    }
    return true;
}

// In the order a name gives them, as the systems' own shortcut names do.
constexpr std::array<std::pair<Modifiers, std::string_view>, 3> kModifierNames{{
    {kCtrl, "Ctrl"},
    {kShift, "Shift"},
    {kAlt, "Alt"},
}};

std::string BareKeyName(Key key) {
    if (Between(key, Key::F1, Key::F12)) {
        return "F" + std::to_string(static_cast<int>(key) - static_cast<int>(Key::F1) + 1);
    }
    if (Between(key, Key::Digit0, Key::Digit9)) {
        return std::string(
            1, static_cast<char>('0' + static_cast<int>(key) - static_cast<int>(Key::Digit0)));
    }
    return std::string(1,
                       static_cast<char>('A' + static_cast<int>(key) - static_cast<int>(Key::A)));
}

std::optional<Key> ParseBareKey(std::string_view name) {
    for (auto key = static_cast<int>(Key::F1); key <= static_cast<int>(Key::Z); ++key) {
        if (SameCaseBlind(name, BareKeyName(static_cast<Key>(key)))) {
            return static_cast<Key>(key);
        }
    }
    return std::nullopt;
}

} // namespace

Verdict Judge(const KeyChord& chord) {
    const bool alt = (chord.modifiers & kAlt) != 0;
    const bool ctrl = (chord.modifiers & kCtrl) != 0;
    switch (chord.key) {
    case Key::Ctrl:
    case Key::Shift:
        return Verdict::Waiting;
    case Key::Alt:
        // Alt alone opens a window's menu on Windows.
        return Verdict::MainWindowKey;
    case Key::Meta:
        return Verdict::SystemKey;
    case Key::Escape:
        // Ctrl+Esc opens the Start menu, Alt+Esc switches windows.
        return chord.modifiers == kNoModifier ? Verdict::Cancels : Verdict::SystemKey;
    case Key::Delete:
    case Key::Backspace:
        // Ctrl+Alt+Delete is Windows', Ctrl+Alt+Backspace ends an X session.
        if (ctrl && alt) {
            return Verdict::SystemKey;
        }
        return chord.modifiers == kNoModifier ? Verdict::Removes : Verdict::NotBindable;
    case Key::Tab:
    case Key::Space:
        // Alt+Tab and Alt+Space are the system's: the window switcher, the window menu.
        return alt ? Verdict::SystemKey : Verdict::MainWindowKey;
    case Key::Enter:
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down:
    case Key::PageUp:
    case Key::PageDown:
        return Verdict::MainWindowKey;
    default:
        break;
    }
    if (!IsBindableKey(chord.key)) {
        return Verdict::NotBindable;
    }
    const bool isFunctionKey = Between(chord.key, Key::F1, Key::F12);
    if (isFunctionKey && ctrl && alt) {
        // X switches to a text console on Ctrl+Alt+F1 to F12.
        return Verdict::SystemKey;
    }
    if (chord.key == Key::F4 && alt) {
        return Verdict::MainWindowKey; // closes the window
    }
    if (chord.key == Key::F10 && chord.modifiers == kShift) {
        return Verdict::MainWindowKey; // opens the statistics list's menu
    }
    if (chord.key == Key::H && chord.modifiers == kCtrl) {
        return Verdict::MainWindowKey; // opens the removal history
    }
    return Verdict::Bound;
}

std::string_view RefusalReason(Verdict verdict) {
    switch (verdict) {
    case Verdict::MainWindowKey:
        return "Эта клавиша нужна окну тренажёра.";
    case Verdict::SystemKey:
        return "Эту клавишу занимает система.";
    case Verdict::NotBindable:
        return "Эту клавишу назначить нельзя: подойдут F1–F12, цифры и буквы, можно с Ctrl, "
               "Shift или Alt.";
    default:
        return {};
    }
}

std::string KeyName(const KeyChord& chord) {
    std::string name;
    for (const auto& [modifier, modifierName] : kModifierNames) {
        if ((chord.modifiers & modifier) != 0) {
            name.append(modifierName).append("+");
        }
    }
    return name + BareKeyName(chord.key);
}

std::optional<KeyChord> ParseKeyName(std::string_view name) {
    KeyChord chord;
    for (;;) {
        const std::size_t plus = name.find('+');
        if (plus == std::string_view::npos) {
            break;
        }
        const std::string_view part = name.substr(0, plus);
        bool known = false;
        for (const auto& [modifier, modifierName] : kModifierNames) {
            if (SameCaseBlind(part, modifierName) && (chord.modifiers & modifier) == 0) {
                chord.modifiers |= modifier;
                known = true;
            }
        }
        if (!known) {
            return std::nullopt;
        }
        name.remove_prefix(plus + 1);
    }
    const std::optional<Key> key = ParseBareKey(name);
    if (!key) {
        return std::nullopt;
    }
    chord.key = *key;
    if (Judge(chord) != Verdict::Bound) {
        return std::nullopt;
    }
    return chord;
}

void CureKeyPresses::Bind(std::optional<KeyChord> chord) {
    bound_ = chord;
    held_ = false;
}

CureKeyPresses::Down CureKeyPresses::KeyDown(const KeyPress& press) {
    if (!bound_ || press.chord != *bound_) {
        return Down::NotTheCureKey;
    }
    if (press.autoRepeat || held_) {
        return Down::Swallowed;
    }
    held_ = true;
    return Down::Press;
}

bool CureKeyPresses::KeyUp(const KeyPress& release) {
    // A modifier may be let go first: the key alone says the cure's key is up. A key
    // whose press went to a control keeps its release too.
    if (!bound_ || !held_ || release.chord.key != bound_->key) {
        return false;
    }
    // X reports an auto-repeat as a release and a press: the key is still held.
    if (!release.autoRepeat) {
        held_ = false;
    }
    return true;
}

void CureKeyPresses::LetGo() {
    held_ = false;
}

} // namespace trainer::input
