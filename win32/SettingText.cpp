// SPDX-License-Identifier: MIT
#include "win32/SettingText.h"

#include <cmath>
#include <cstdio>
#include <windows.h>

// Formats a value with a point, trims it, and only then puts in the user's separator, which is
// read apart from it.
std::wstring SettingText(double value, int decimals, wchar_t decimalSeparator) {
    wchar_t buffer[32];
    std::swprintf(buffer, std::size(buffer), L"%.*f", decimals, value);
    std::wstring text(buffer);
    const std::size_t point = text.find(L'.');
    if (point == std::wstring::npos) {
        return text;
    }
    // "2.50" is cut after the 5; in "6.00" the last character other than 0 is the point, which
    // goes too, leaving "6".
    const std::size_t lastDigit = text.find_last_not_of(L'0');
    text.erase(lastDigit == point ? point : lastDigit + 1);
    if (point < text.size()) {
        text[point] = decimalSeparator;
    }
    return text;
}

wchar_t UserDecimalSeparator() {
    wchar_t separator[4] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator,
                        static_cast<int>(std::size(separator))) > 0 &&
        separator[0] != L'\0') {
        // Only the first character of a longer separator is used.
        return separator[0];
    }
    return L'.';
}
