// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/Settings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stress {

// The statistics list read back into numbers.
struct ShownStatistics {
    std::int64_t MobCasts = 0;
    std::int64_t CharCasts = 0;
    std::int64_t Removed = 0;
    std::int64_t NotRemoved = 0;
    std::int64_t Early = 0;
    std::int64_t Total = 0;
    std::optional<std::int64_t> Average;
};

// Reads the list's lines (UTF-8 "name=value"), appending to `problems` whatever does not
// read as the list: names out of order, values that are no plain decimal numbers.
std::optional<ShownStatistics> ReadStatistics(const std::vector<std::string>& lines,
                                              std::vector<std::string>& problems);

// What must hold of any list the trainer shows, whatever happened before: no counter
// below zero; every DoT that landed counted either as removed or as not removed; no more
// removals and no more early cures than cures; the average line present exactly when a
// removal was counted, and then the total divided by the count.
void CheckStatistics(const ShownStatistics& shown, std::vector<std::string>& problems);

// A setting's value within its range, with no more decimals than the setting has.
void CheckSetting(std::string_view name, const trainer::SettingRule& rule, double value,
                  std::vector<std::string>& problems);

} // namespace stress
