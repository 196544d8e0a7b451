// SPDX-License-Identifier: MIT
#include "support/TrainerInvariants.h"

#include <array>
#include <charconv>
#include <cmath>

namespace stress {

namespace {

// Spelled out here, not taken from the program's constants, so a wrong constant shows.
constexpr std::array<std::string_view, 7> kNames{
    "Кастов моба=",
    "Кастов перса=",
    "Дотов снято=",
    "Дотов не снято=",
    "Кьюров рано=",
    "Общее время снятия, мс=",
    "Среднее время снятия, мс=",
};
// Zero-based place of the average, the last name, and so also the line count of a list without it:
// 6 lines, or 7 with the average.
constexpr std::size_t kAverageLine = 6;

// The number must take up the whole text, so "", " 5" and "12ms" give nothing. A minus sign is
// accepted, which lets CheckStatistics report a negative counter.
std::optional<std::int64_t> ReadNumber(std::string_view text) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size() || text.starts_with('+')) {
        return std::nullopt;
    }
    return number;
}

} // namespace

// Gives up at the first line that does not fit, so a failed read adds one problem and returns
// nothing.
std::optional<ShownStatistics> ReadStatistics(const std::vector<std::string>& lines,
                                              std::vector<std::string>& problems) {
    if (lines.size() != kAverageLine && lines.size() != kAverageLine + 1) {
        problems.push_back("the list has " + std::to_string(lines.size()) + " lines");
        return std::nullopt;
    }
    std::array<std::int64_t, kNames.size()> values{};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        // Line i must begin with name i, which makes the order part of the check.
        const auto number =
            line.starts_with(kNames[i]) ? ReadNumber(line.substr(kNames[i].size())) : std::nullopt;
        if (!number) {
            problems.push_back("line " + std::to_string(i + 1) + " reads \"" + lines[i] + "\"");
            return std::nullopt;
        }
        values[i] = *number;
    }
    ShownStatistics shown{values[0], values[1], values[2], values[3], values[4], values[5], {}};
    // Average stays empty for a six-line list, so a missing line is not mistaken for an average of
    // 0.
    if (lines.size() > kAverageLine) {
        shown.Average = values[kAverageLine];
    }
    return shown;
}

// Goes through all the rules without stopping at a broken one, so one call can append several
// problems.
void CheckStatistics(const ShownStatistics& shown, std::vector<std::string>& problems) {
    const auto fail = [&](const std::string& what) { problems.push_back(what); };
    if (shown.MobCasts < 0 || shown.CharCasts < 0 || shown.Removed < 0 || shown.NotRemoved < 0 ||
        shown.Early < 0 || shown.Total < 0) {
        fail("a counter is below zero");
    }
    if (shown.Removed + shown.NotRemoved != shown.MobCasts) {
        fail("removed " + std::to_string(shown.Removed) + " + not removed " +
             std::to_string(shown.NotRemoved) + " is not the " + std::to_string(shown.MobCasts) +
             " DoTs that landed");
    }
    if (shown.Removed > shown.CharCasts) {
        fail("more removals than cures");
    }
    if (shown.Early > shown.CharCasts) {
        fail("more early cures than cures");
    }
    // The division drops the fraction: a total of 1000 over 3 removals must show 333. This branch
    // also keeps the divisor from being zero.
    if (shown.Removed > 0) {
        if (!shown.Average) {
            fail("a removal was counted but there is no average line");
        } else if (*shown.Average != shown.Total / shown.Removed) {
            fail("the average " + std::to_string(*shown.Average) + " is not " +
                 std::to_string(shown.Total) + " / " + std::to_string(shown.Removed));
        }
    } else if (shown.Average) {
        fail("an average line without a removal");
    }
}

void CheckSetting(std::string_view name, const trainer::SettingRule& rule, double value,
                  std::vector<std::string>& problems) {
    // The box shows the value rounded to its decimals, and the value must be exactly the
    // double nearest that number, as a step leaves it.
    const double scale = std::pow(10.0, rule.Decimals);
    // Negating the in-range test also catches NaN, which fails both comparisons; testing for below
    // Min or above Max would let it through.
    if (!(value >= rule.Min && value <= rule.Max)) {
        problems.push_back(std::string(name) + " = " + std::to_string(value) + " is out of range");
    } else if (value != std::round(value * scale) / scale) {
        problems.push_back(std::string(name) + " = " + std::to_string(value) + " has more than " +
                           std::to_string(rule.Decimals) + " decimals");
    }
}

} // namespace stress
