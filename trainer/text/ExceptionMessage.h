// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace trainer {

// An exception's message (UTF-8) as the program's error box shows it: a full stop is
// added when the last character comes after "." in code order, so "Нет памяти" becomes
// "Нет памяти." and "Что?" becomes "Что?." while "Готово." or "Стоп!" stay as they are.
std::string MessageWithFullStop(std::string_view message);

} // namespace trainer
