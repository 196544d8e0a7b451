// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// An exception's message as the application shows it, with the program's full-stop rule
// (trainer/text/ExceptionMessage.h).
QString MessageWithFullStop(const QString& message);
