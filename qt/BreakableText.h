// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// `text` with a zero-width space wherever a run of it offers no place to break a line
// for longer than a message box is wide at its smallest: a message box wraps its text
// only where a line may break, and cuts the rest of a run it cannot break, a long file
// name's. Runs of up to kLongestUnbrokenRun characters are left as they are.
QString BreakableText(const QString& text);

inline constexpr qsizetype kLongestUnbrokenRun = 40;
