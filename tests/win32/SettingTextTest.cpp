// SPDX-License-Identifier: MIT
#include "win32/SettingText.h"

#include <gtest/gtest.h>

namespace {

// Runs SettingText over a table of values, decimal counts and separators and compares the exact
// wide string, so rounding, zero trimming and the separator are checked together. A failing row is
// reported by name and the later rows still run.
TEST(SettingText, ShowsAtMostTheSettingsDecimalsWithoutTrailingZeros) {
    const struct {
        const char* name;
        double value;
        int decimals;
        wchar_t separator;
        const wchar_t* text;
    } cases[] = {
        {"a whole decimal setting", 6, 1, L'.', L"6"},
        {"a tenth", 0.5, 1, L'.', L"0.5"},
        {"the user's separator", 2.5, 1, L',', L"2,5"},
        {"a ten keeps its zero", 10, 1, L'.', L"10"},
        {"the largest", 20, 1, L'.', L"20"},
        {"an integer setting", 120, 0, L'.', L"120"},
        {"binary noise of repeated steps", 0.30000000000000004, 1, L'.', L"0.3"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(SettingText(row.value, row.decimals, row.separator), row.text) << row.name;
    }
}

} // namespace
