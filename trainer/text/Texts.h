// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trainer::texts {

// UTF-8. The label's unit " мc" ends in a Latin c on purpose (bytes 20 EC 63 in
// Windows-1251); the list's "мс" is Cyrillic throughout.
inline constexpr std::string_view kMobSpell = "Очень злая хрень";
inline constexpr std::string_view kCureSpell = "Исцеление";
inline constexpr std::string_view kRemovedAfter = "Сняли через ";
inline constexpr std::string_view kMilliseconds = " мc";
inline constexpr std::string_view kTooEarly = "рано";

inline constexpr std::string_view kMobCasts = "Кастов моба=";
inline constexpr std::string_view kCharCasts = "Кастов перса=";
inline constexpr std::string_view kDotsRemoved = "Дотов снято=";
inline constexpr std::string_view kDotsNotRemoved = "Дотов не снято=";
inline constexpr std::string_view kEarlyCures = "Кьюров рано=";
inline constexpr std::string_view kTotalRemovalTime = "Общее время снятия, мс=";
inline constexpr std::string_view kAverageRemovalTime = "Среднее время снятия, мс=";

} // namespace trainer::texts

namespace trainer {

// The statistics lines as the clipboard gets them: every line, the last one included,
// followed by CR LF. Empty when there are no lines.
std::string JoinLines(const std::vector<std::string>& lines);

} // namespace trainer
