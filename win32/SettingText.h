// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// A setting's value as its box shows it: at most `decimals` decimals, no trailing zero
// ("6", "0.5", "2.5"), with the given decimal separator (the user's).
std::wstring SettingText(double value, int decimals, wchar_t decimalSeparator);

// The user's decimal separator, as the system's regional settings give it.
wchar_t UserDecimalSeparator();
