// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// The program keeps its texts in UTF-8; the W functions of Windows take UTF-16.
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);
