// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace trainer {

// The Windows-1251 bytes of a UTF-8 text; a character the code page lacks becomes '?'.
std::string ToWindows1251(std::string_view utf8);

} // namespace trainer
