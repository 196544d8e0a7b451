// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace trainer::test {

// The statistics list as the user reads it, spelled out here rather than built from the
// program's own text constants, so a wrong constant shows.
inline constexpr std::int64_t kNoAverage = -1;

struct Counts {
    int mobCasts = 0;
    int charCasts = 0;
    int removed = 0;
    int notRemoved = 0;
    int early = 0;
    std::uint32_t total = 0;
    std::int64_t average = kNoAverage; // the line appears only with a removal
};

inline std::vector<std::string> ExpectedLines(const Counts& counts) {
    std::vector<std::string> lines{
        "Кастов моба=" + std::to_string(counts.mobCasts),
        "Кастов перса=" + std::to_string(counts.charCasts),
        "Дотов снято=" + std::to_string(counts.removed),
        "Дотов не снято=" + std::to_string(counts.notRemoved),
        "Кьюров рано=" + std::to_string(counts.early),
        "Общее время снятия, мс=" + std::to_string(counts.total),
    };
    if (counts.average != kNoAverage) {
        lines.push_back("Среднее время снятия, мс=" + std::to_string(counts.average));
    }
    return lines;
}

// The label's caption for a removal; the unit ends in a Latin c.
inline std::string RemovedAfter(std::uint32_t delay) {
    return "Сняли через " + std::to_string(delay) + " м" + "c";
}

} // namespace trainer::test
