// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

namespace trainer {

// One of the four settings as its spin edit steps it. Values are seconds.
struct SettingSpec {
    double Min;
    double Max;
    double Step;      // small spin buttons, Up/Down keys, mouse wheel
    double LargeStep; // fast buttons, Page Up/Page Down
    double Default;
    int Decimals;     // 0 for the pause, 1 for the others
};

inline constexpr SettingSpec kPauseSpec{1, 120, 1, 2, 3, 0};
inline constexpr SettingSpec kMobCastSpec{1, 20, 0.1, 1, 6, 1};
inline constexpr SettingSpec kCharCastSpec{0.1, 20, 0.1, 1, 0.5, 1};
inline constexpr SettingSpec kReuseSpec{0.1, 20, 0.1, 1, 2.5, 1};

// The value after one step of `delta` (negative steps down): a step that would pass a
// bound stops on it, and the result is the number shown in the box (rounded to the
// spec's decimals). No value when the step changes nothing (already at that bound).
std::optional<double> StepSetting(const SettingSpec& spec, double value, double delta);

// The settings' current values, as the trainer reads them.
struct Settings {
    int Pause = static_cast<int>(kPauseSpec.Default);
    double MobCast = kMobCastSpec.Default;
    double CharCast = kCharCastSpec.Default;
    double Reuse = kReuseSpec.Default;
    bool DoCast = false; // repeat mode
};

} // namespace trainer
