// SPDX-License-Identifier: MIT
#include "Settings.h"

#include <algorithm>
#include <cmath>

namespace trainer {

namespace {

// The double nearest to the decimal the box shows, so repeated steps of 0.1 never
// accumulate binary error (0.1 + 0.2 reads 0.3, not 0.30000000000000004).
double RoundToDecimals(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

} // namespace

std::optional<double> StepSetting(const SettingRule& rule, double value, double delta) {
    if ((delta > 0 && value >= rule.Max) || (delta < 0 && value <= rule.Min)) {
        return std::nullopt;
    }
    const double stepped =
        RoundToDecimals(std::clamp(value + delta, rule.Min, rule.Max), rule.Decimals);
    if (stepped == value) {
        return std::nullopt;
    }
    return stepped;
}

} // namespace trainer
