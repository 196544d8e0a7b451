// SPDX-License-Identifier: MIT
#include "trainer/input/CureKeyTexts.h"

namespace trainer::input::texts {

// Puts the bound chord's KeyName into the menu item's and the chooser's texts, with a separate
// wording when the optional is empty.
std::string MenuItem(const std::optional<KeyChord>& bound) {
    return bound ? "Клавиша лечения: " + KeyName(*bound) + "…" : std::string("Клавиша лечения…");
}

std::string BoundNow(const std::optional<KeyChord>& bound) {
    return bound ? "Сейчас назначена: " + KeyName(*bound)
                 : std::string("Сейчас клавиша не назначена.");
}

} // namespace trainer::input::texts
