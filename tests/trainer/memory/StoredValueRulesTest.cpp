// SPDX-License-Identifier: MIT
#include "trainer/memory/StoredValueRules.h"

#include <clocale>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace trainer {
namespace {

// Checks the rules that stand between the text of a settings file and the values the program uses:
// numbers against a setting's range and step, window places and sizes in pixels, whether a window
// can still be grabbed on a screen, and the message when a stored value is refused. A check hands
// back either a value or the problem that ruled it out. Formatting and checking a setting are
// tested as a pair, since what one writes the other must read back unchanged. The locale test
// alters state of the whole process and has to put it back.
TEST(StoredValueRules, CheckStoredSettingTakesOnlyValuesTheSpinEditCouldReach) {
    struct Case {
        const char* name;
        // A reference, so a row must name a rule that outlives the table and not a temporary.
        const SettingRule& rule;
        const char* text;
        std::optional<double> expected;
        const char* problem;
    };
    // 400 digits exceed the largest double, about 1.8e308. The text is still a well-formed number,
    // so the complaint must be about the range. The table keeps a pointer into this string, which
    // therefore has to outlive it.
    const std::string pastAnyDouble(400, '9');
    // Form comes before range: -3 is refused for its sign, not for being below 1. 2.50 passes
    // because its value lies on a step of 0.1, while 6.25 falls between two steps. The limits in a
    // message have as many decimals as the setting itself, as in "1.0 to 20.0" against "1 to 120".
    const Case cases[] = {
        {"the default mob cast", kMobCastRule, "6.0", 6.0, ""},
        {"a whole number without a point", kMobCastRule, "6", 6.0, ""},
        {"a tenth", kCharCastRule, "0.3", 0.3, ""},
        {"a trailing zero is still one decimal", kReuseRule, "2.50", 2.5, ""},
        {"the lowest cure", kCharCastRule, "0.1", 0.1, ""},
        {"the top of a range", kReuseRule, "20", 20.0, ""},
        {"a pause", kPauseRule, "119", 119.0, ""},
        {"below the range", kMobCastRule, "0.9", std::nullopt, "out of range 1.0 to 20.0"},
        {"above the range", kReuseRule, "20.1", std::nullopt, "out of range 0.1 to 20.0"},
        {"zero", kCharCastRule, "0", std::nullopt, "out of range 0.1 to 20.0"},
        {"a pause above the range", kPauseRule, "121", std::nullopt, "out of range 1 to 120"},
        {"two decimals", kMobCastRule, "6.25", std::nullopt, "not on the step of 0.1"},
        {"a fraction of a pause", kPauseRule, "3.5", std::nullopt, "not on the step of 1"},
        {"negative", kPauseRule, "-3", std::nullopt, "not a plain decimal number"},
        {"an explicit plus", kPauseRule, "+3", std::nullopt, "not a plain decimal number"},
        {"an exponent", kMobCastRule, "1e1", std::nullopt, "not a plain decimal number"},
        {"a decimal comma an older file holds", kMobCastRule, "6,5", 6.5, ""},
        {"two decimal commas", kMobCastRule, "6,5,1", std::nullopt, "not a plain decimal number"},
        {"a comma and a point", kMobCastRule, "6,5.1", std::nullopt, "not a plain decimal number"},
        {"infinity", kMobCastRule, "inf", std::nullopt, "not a plain decimal number"},
        {"not a number", kMobCastRule, "nan", std::nullopt, "not a plain decimal number"},
        {"empty", kReuseRule, "", std::nullopt, "not a plain decimal number"},
        {"a point alone", kReuseRule, ".", std::nullopt, "not a plain decimal number"},
        {"no whole part", kReuseRule, ".5", std::nullopt, "not a plain decimal number"},
        {"a point at the end", kReuseRule, "2.", std::nullopt, "not a plain decimal number"},
        {"a space", kReuseRule, " 2.5", std::nullopt, "not a plain decimal number"},
        {"a unit after it", kReuseRule, "2.5s", std::nullopt, "not a plain decimal number"},
        {"digits past any double", kPauseRule, pastAnyDouble.c_str(), std::nullopt,
         "out of range 1 to 120"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Checked<double> checked = CheckStoredSetting(c.rule, c.text);
        // Compared without tolerance: the text 0.3 must give the very double that the literal 0.3
        // is.
        EXPECT_EQ(checked.Value, c.expected);
        EXPECT_EQ(checked.Problem, c.problem);
    }
}

// What the file holds is read back as exactly the value the box showed, for every value
// of every setting: a cast time one tick off would change what the trainer measures.
TEST(StoredValueRules, CheckStoredSettingEveryReachableValueSurvivesTheRoundTrip) {
    for (const SettingRule* rule : {&kPauseRule, &kMobCastRule, &kCharCastRule, &kReuseRule}) {
        // Starts at the lowest value and lets StepSetting lead upwards until it has no further
        // value to give, which ends the loop. Going by the program's own stepping tests the
        // doubles it really produces, not ones computed here.
        double value = rule->Min;
        for (std::optional<double> next = value; next;
             next = StepSetting(*rule, value, rule->Step)) {
            value = *next;
            const std::string stored = FormatStoredSetting(*rule, value);
            // Stops at the first mismatch, since one wrong rule could otherwise fail for each of
            // its values.
            ASSERT_EQ(CheckStoredSetting(*rule, stored).Value, value) << stored;
        }
    }
}

// A Russian desktop's C library writes and reads a decimal comma; the file does not.
TEST(StoredValueRules, TheFileKeepsADecimalPointInARussianLocale) {
    // Copied into a string because a later setlocale call may overwrite the text this pointer
    // refers to.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const char* russian = nullptr;
    // The name differs between systems, so the spellings are tried in turn. A failed attempt
    // returns null and leaves the locale as it was, so skipping below needs no restoring.
    for (const char* name : {"ru_RU.UTF-8", "ru_RU.utf8", "Russian_Russia.1251"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            russian = name;
            break;
        }
    }
    if (russian == nullptr) {
        GTEST_SKIP() << "no Russian locale here (scripts/install-deps.sh generates ru_RU.UTF-8)";
    }
    // All three results are gathered under the Russian locale and compared only after it is
    // restored, so that the comparisons and later tests run in the usual one.
    const std::string stored = FormatStoredSetting(kMobCastRule, 6.5);
    const Checked<double> read = CheckStoredSetting(kMobCastRule, "6.5");
    const std::string range = CheckStoredSetting(kMobCastRule, "25").Problem;
    std::setlocale(LC_ALL, before.c_str());
    EXPECT_EQ(stored, "6.5") << russian;
    EXPECT_EQ(read.Value, 6.5) << russian;
    EXPECT_EQ(range, "out of range 1.0 to 20.0") << russian;
}

TEST(StoredValueRules, CheckStoredPixelsWholeNumbersWithinTheirBounds) {
    struct Case {
        const char* name;
        const char* text;
        std::optional<int> coordinate;
        std::optional<int> extent; // between 9 and 1600
    };
    // The same text is judged twice. -1200 is a fine coordinate, left of the primary screen, but
    // no size; 1601 is a fine coordinate but one pixel too wide. The twenty nines do not fit a
    // long long and must be refused, not wrapped round to some smaller number.
    const Case cases[] = {
        {"a place", "498", 498, 498},
        {"left of the primary screen", "-1200", -1200, std::nullopt},
        {"zero", "0", 0, std::nullopt},
        {"the smallest size", "9", 9, 9},
        {"below the smallest size", "8", 8, std::nullopt},
        {"wider than the largest screen", "1601", 1601, std::nullopt},
        {"beyond any desktop", "40000", std::nullopt, std::nullopt},
        {"past a long long", "99999999999999999999", std::nullopt, std::nullopt},
        {"a fraction", "12.5", std::nullopt, std::nullopt},
        {"a plus sign", "+12", std::nullopt, std::nullopt},
        {"hex", "0x20", std::nullopt, std::nullopt},
        {"empty", "", std::nullopt, std::nullopt},
        {"garbage", "\x01\xff", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Checked<int> coordinate = CheckStoredCoordinate(c.text);
        EXPECT_EQ(coordinate.Value, c.coordinate);
        // A problem is given exactly when there is no value.
        EXPECT_EQ(coordinate.Problem.empty(), c.coordinate.has_value());
        // The lower bound itself is allowed: 9 passes and 8 does not.
        const Checked<int> extent = CheckStoredExtent(c.text, 9, 1600);
        EXPECT_EQ(extent.Value, c.extent);
        EXPECT_EQ(extent.Problem.empty(), c.extent.has_value());
    }
}

TEST(StoredValueRules, ProblemWithGrabAreaEnoughOfItMustLieOnOneScreen) {
    // The second screen adjoins the first at x = 1600 but begins at y = 200, which leaves a gap
    // above it that belongs to no screen.
    const std::vector<PixelRect> twoScreens{{0, 0, 1600, 1000}, {1600, 200, 1024, 768}};
    struct Case {
        const char* name;
        PixelRect grabArea;
        bool held;
    };
    // The limit is 8 pixels: at 1592 the bar shows 1600 - 1592 = 8 and is held, at 1593 only 7. An
    // area thinner than that is held when it lies wholly on a screen. Across the seam, 1596 to
    // 1604 leaves 4 pixels on either side, and the two do not add up. In the last case left plus
    // width passes the largest int, 2147483647, so the sum must not be taken in int.
    const Case cases[] = {
        {"inside the primary screen", {498, 516, 236, 24}, true},
        {"on the second screen", {2000, 500, 236, 24}, true},
        {"hanging off the right edge with a hand's width left", {1592, 10, 236, 24}, true},
        {"hanging off with less than a hand's width", {1593, 10, 236, 24}, false},
        {"above the second screen, beside the first", {1700, 100, 236, 24}, false},
        {"below every screen", {100, 1000, 236, 24}, false},
        {"left of every screen", {-300, 100, 236, 24}, false},
        {"a thin area wholly on a screen", {10, 10, 236, 3}, true},
        {"across the seam, too little on either", {1596, 300, 8, 8}, false},
        {"an empty area", {10, 10, 0, 0}, false},
        {"far away, near the end of int", {2147483000, 2147483000, 2000, 2000}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty text means enough of the area can be reached.
        EXPECT_EQ(ProblemWithGrabArea(c.grabArea, twoScreens).empty(), c.held);
    }
    EXPECT_FALSE(ProblemWithGrabArea({10, 10, 50, 50}, {}).empty()) << "no screen at all";
}

TEST(StoredValueRules, FallbackNoticeNamesFileKeyValueAndWhatWasUsed) {
    EXPECT_EQ(FallbackNotice("/home/u/.config/cure-trainer/cure-trainer.ini", "Settings/MobCast",
                             "25", "out of range 1.0 to 20.0", "6.0"),
              "/home/u/.config/cure-trainer/cure-trainer.ini: Settings/MobCast=\"25\": out of "
              "range 1.0 to 20.0; using 6.0");
    // A garbled value must not write control characters to the terminal nor run on.
    EXPECT_EQ(FallbackNotice("f", "k", "a\nb\x1b[2J\"", "p", "u"),
              "f: k=\"a\\x0ab\\x1b[2J\\x22\": p; using u");
    // A long value is cut to its first 40 characters, and the three dots show that something is
    // missing.
    EXPECT_EQ(FallbackNotice("f", "k", std::string(100, 'x'), "p", "u"),
              "f: k=\"" + std::string(40, 'x') + "...\": p; using u");
}

} // namespace
} // namespace trainer
