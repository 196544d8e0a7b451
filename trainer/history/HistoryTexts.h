// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

// The history window's texts, UTF-8.
namespace trainer::history::texts {

inline constexpr std::string_view kWindowTitle = "История снятий";
inline constexpr std::string_view kSave = "Сохранить…";
// The main window's way to open it: its statistics list's context menu item.
inline constexpr std::string_view kOpenHistory = "История снятий…";

inline constexpr std::string_view kRemovals = "Снято";
inline constexpr std::string_view kTooEarly = "Рано";
inline constexpr std::string_view kNotRemoved = "Не снято";
inline constexpr std::string_view kBest = "Лучшее, мс";
inline constexpr std::string_view kMedian = "Медиана, мс";
inline constexpr std::string_view kMean = "Среднее, мс";
inline constexpr std::string_view kSpread = "Разброс (ст. откл.), мс";
inline constexpr std::string_view kMeanOfLastTen = "Среднее последних 10, мс";
// The figures of every attempt with its offset from the landing, early cures included.
inline constexpr std::string_view kAttemptMean = "Среднее смещение, мс";
inline constexpr std::string_view kAttemptMedian = "Медиана смещения, мс";
inline constexpr std::string_view kAttemptSpread = "Разброс попыток, мс";
inline constexpr std::string_view kEarlyShare = "Доля ранних, %";
// Where to aim: "Куда целиться (последних попыток: 30): 82 мс, медиана 62 мс — нажимайте
// позже на 20 мс", or too few attempts yet.
inline constexpr std::string_view kAim = "Куда целиться";
inline constexpr std::string_view kAimNeedsMore = ": нужно не меньше 10 попыток, пока их ";
inline constexpr std::string_view kAimLastAttempts = " (последних попыток: ";
inline constexpr std::string_view kAimDelay = "): ";
inline constexpr std::string_view kAimMedian = " мс, медиана ";
inline constexpr std::string_view kAimLater = " мс — нажимайте позже на ";
inline constexpr std::string_view kAimEarlier = " мс — нажимайте раньше на ";
inline constexpr std::string_view kAimOnTarget = " мс — в цель";
inline constexpr std::string_view kAimMs = " мс";
// A negative number on the history's axes.
inline constexpr std::string_view kMinus = "−";
// A figure that needs a removal, before the first.
inline constexpr std::string_view kNoValue = "—";

// The strip's zone of early cures, and its markers.
inline constexpr std::string_view kEarlyZone = "рано";
inline constexpr std::string_view kMeanMarker = "ср";
inline constexpr std::string_view kMedianMarker = "мед";
inline constexpr std::string_view kMilliseconds = "мс";

// The saved file.
inline constexpr std::string_view kCsvHeader = "№;Время, с;Событие;Задержка, мс";
inline constexpr std::string_view kCsvRemoved = "снят";
inline constexpr std::string_view kCsvTooEarly = "рано";
inline constexpr std::string_view kCsvNotRemoved = "не снят";
// The save dialog's title, file type and the name it suggests.
inline constexpr std::string_view kSaveDialogTitle = "Сохранить историю снятий";
inline constexpr std::string_view kCsvFileType = "Таблица CSV";
inline constexpr std::string_view kCsvSuggestedName = "история-снятий.csv";
inline constexpr std::string_view kSaveFailed = "Не удалось сохранить файл";
// Why, in the program's own words where the reason is a common one; %1 is the folder.
inline constexpr std::string_view kNameTooLong = "Слишком длинное имя файла.";
inline constexpr std::string_view kNoSuchFolder = "Папки %1 нет.";
inline constexpr std::string_view kReadOnlyDisk = "Диск с папкой %1 открыт только для чтения.";
inline constexpr std::string_view kFolderNotWritable = "Нет права записывать в папку %1.";
inline constexpr std::string_view kReadOnlyFile = "Файл только для чтения.";
inline constexpr std::string_view kDiskFull = "На диске не хватает места.";

} // namespace trainer::history::texts
