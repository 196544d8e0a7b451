// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/input/CureKey.h"

#include <optional>
#include <string>
#include <string_view>

// The texts of the cure's key, UTF-8: the statistics list's menu item and the chooser.
namespace trainer::input::texts {

inline constexpr std::string_view kChooserTitle = "Клавиша лечения";
inline constexpr std::string_view kPrompt =
    "Нажмите клавишу, которой лечитесь в игре: F1–F12, цифру или букву, можно с Ctrl, "
    "Shift или Alt. Esc — отмена.";
inline constexpr std::string_view kRemove = "Убрать клавишу";
inline constexpr std::string_view kCancel = "Отмена";

// The menu item that opens the chooser, with the key bound now: "Клавиша лечения…",
// "Клавиша лечения: F3…".
std::string MenuItem(const std::optional<KeyChord>& bound);

// The chooser's line on the key bound now.
std::string BoundNow(const std::optional<KeyChord>& bound);

} // namespace trainer::input::texts
