// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <windows.h>

// The system's own words for an error code (GetLastError), in UTF-8, without the line
// break Windows ends them with; the code itself when the system has no words for it.
std::string SystemErrorText(DWORD code);
