// SPDX-License-Identifier: MIT
#pragma once

// The application's title, also the main window's caption and that of its error boxes.
inline constexpr const wchar_t* kApplicationTitle = L"Тренажер ворнеля";
