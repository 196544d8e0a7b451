// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QString>

// The named family where the system has it, otherwise a sans serif with Cyrillic
// letters, so the Russian texts never come out as boxes or as nothing.
QFont FontWithCyrillicFallback(const QString& family, int pixelSize);
