// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// An exception's message as the application shows it: a full stop is added when the
// last character comes after "." in code order, so "Нет памяти" becomes "Нет памяти."
// and "Что?" becomes "Что?." while "Готово." or "Стоп!" stay as they are.
QString MessageWithFullStop(const QString& message);
