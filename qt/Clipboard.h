// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <string>
#include <vector>

inline const QString kWindows1251MimeType = QStringLiteral("text/plain;charset=windows-1251");

// Puts the statistics lines on the clipboard, each followed by CR LF, twice: as Unicode
// text, which every program pastes, and as their Windows-1251 bytes under
// kWindows1251MimeType. With no lines the clipboard keeps what it holds.
void CopyLinesToClipboard(const std::vector<std::string>& lines);
