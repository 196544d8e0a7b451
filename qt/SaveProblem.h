// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Why the file at `path` could not be written, `size` bytes long, as the player reads it:
// the program's own words for the common reasons (a name too long, no such folder, a
// read-only disk, a folder the player may not write, a read-only file, a full disk),
// found by looking at the folder and the file as they are after the failure; else
// `systemReason`, the system's words.
QString SaveProblem(const QString& path, qint64 size, const QString& systemReason);
