// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

namespace trainer {

// One of the four settings as its spin edit steps it. Values are seconds.
struct SettingRule {
    double Min;
    double Max;
    double Step;      // small spin buttons, Up/Down keys, mouse wheel
    double LargeStep; // fast buttons, Page Up/Page Down
    double Default;
    int Decimals; // 0 for the pause, 1 for the others
};

inline constexpr SettingRule kPauseRule{1, 120, 1, 2, 3, 0};
inline constexpr SettingRule kMobCastRule{1, 20, 0.1, 1, 6, 1};
inline constexpr SettingRule kCharCastRule{0.1, 20, 0.1, 1, 0.5, 1};
inline constexpr SettingRule kReuseRule{0.1, 20, 0.1, 1, 2.5, 1};

// The value after one step of `delta` (negative steps down): a step that would pass a
// bound stops on it, and the result is the number shown in the box (rounded to the
// rule's decimals). No value when the step changes nothing (already at that bound).
std::optional<double> StepSetting(const SettingRule& rule, double value, double delta);

// The settings' current values, as the trainer reads them.
struct Settings {
    int Pause = static_cast<int>(kPauseRule.Default);
    double MobCast = kMobCastRule.Default;
    double CharCast = kCharCastRule.Default;
    double Reuse = kReuseRule.Default;
    bool Repeating = false; // the repeat switch, cbDoCast
};

} // namespace trainer
