// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/history/HistoryEvent.h"

#include <string>
#include <vector>

namespace trainer::history {

// The run's events as the file "Сохранить…" writes, for a spreadsheet in a Russian
// locale to open as a table: UTF-8 after a byte-order mark (without one, Excel reads it
// as Windows-1251), fields separated by ';', lines ended by CR LF, a header line, then
// one line per event: its number from 1, the seconds since the program started with
// three decimals, the event, and a removal's delay in ms; for an early cure whose
// landing came, minus how early it was (its offset from the landing); empty otherwise.
// The seconds' decimal separator is a comma whatever the locale the program runs in:
// a ';'-separated file is the form of the locales that write a decimal comma, and a
// spreadsheet there reads "12.345" as text or a date, "12,345" as a number.
std::string HistoryCsv(const std::vector<Event>& events);

} // namespace trainer::history
