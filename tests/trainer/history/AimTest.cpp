// SPDX-License-Identifier: MIT
#include "trainer/history/Aim.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace trainer::history {
namespace {

// Checks the advice computed from a run of attempts, then the sentence made from it. Offsets go
// one by one into AttemptFigures, AimFrom turns those into an Aim, and AimText words an Aim built
// by hand, so the two steps fail separately. An Aim lists the advice, the number of attempts
// counted, the aim, the median and the shift asked for, in ms. Times repeats its pattern from the
// start until it has count offsets; the pattern must not be empty.
std::vector<std::int64_t> Times(int count, std::vector<std::int64_t> pattern) {
    std::vector<std::int64_t> offsets;
    for (int i = 0; i < count; ++i) {
        offsets.push_back(pattern[static_cast<std::size_t>(i) % pattern.size()]);
    }
    return offsets;
}

// Takes the first list by value, so appending changes only the copy. The order matters to the
// caller, since the later offsets are the ones that count.
std::vector<std::int64_t> Joined(std::vector<std::int64_t> first,
                                 const std::vector<std::int64_t>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

TEST(Aim, FollowsTheSpreadAndMedianOfTheLastThirtyAttempts) {
    using Advice = Aim::Advice;
    struct Case {
        const char* name;
        std::vector<std::int64_t> offsets;
        Aim expected;
    };
    // Below ten attempts the figures stay zero, though nine offsets do have a median. The spread
    // divides by the full count: five offsets each of -100 and 100 give exactly 100.
    const Case cases[] = {
        {"one attempt is too few", {100}, {Advice::NeedMore, 1, 0, 0, 0}},
        {"nine are too few", Times(9, {40, 60}), {Advice::NeedMore, 9, 0, 0, 0}},
        // Spread 20 × sqrt(99 / 12) = 57.45, aim 94.5; the median 70 is 24.5 short of it,
        // within the 25 ms of one tick.
        {"ten are enough; within a tick is on target",
         {-20, 0, 20, 40, 60, 80, 100, 120, 140, 160},
         {Advice::OnTarget, 10, 94, 70, 0}},
        // Spread 100, aim 164.5; the median 0.
        {"a wide spread asks for later", Times(10, {-100, 100}), {Advice::Later, 10, 165, 0, 165}},
        // Spread 10, aim 16.45; the median 210.
        {"a narrow spread far out asks for earlier",
         Times(10, {200, 220}),
         {Advice::Earlier, 10, 16, 210, 194}},
        {"a spread of zero aims at zero", Times(30, {50}), {Advice::Earlier, 30, 0, 50, 50}},
        {"all early by as much: later by that", Times(12, {-30}), {Advice::Later, 12, 0, -30, 30}},
        // Ten wild attempts, then thirty at 0: only the thirty count.
        {"only the last thirty count",
         Joined(Times(10, {-1000, 1000}), Times(30, {0})),
         {Advice::OnTarget, 30, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New for each case, or offsets of the case before would be among the last thirty.
        AttemptFigures attempts;
        for (const std::int64_t offset : c.offsets) {
            attempts.Add(offset);
        }
        EXPECT_EQ(AimFrom(attempts), c.expected);
    }
}

TEST(Aim, SaysTheAdviceInTheProgramsWords) {
    using Advice = Aim::Advice;
    struct Case {
        Aim aim;
        std::string expected;
    };
    // The shift is written without a sign, because the word for later or earlier carries the
    // direction. A negative median gets the typographic minus, not a hyphen.
    const Case cases[] = {
        {{Advice::NeedMore, 9, 0, 0, 0}, "Куда целиться: нужно не меньше 10 попыток, пока их 9"},
        {{Advice::Later, 10, 165, 0, 165},
         "Куда целиться (последних попыток: 10): 165 мс, медиана 0 мс — нажимайте позже на 165 мс"},
        {{Advice::Earlier, 30, 16, 210, 194},
         "Куда целиться (последних попыток: 30): 16 мс, медиана 210 мс — нажимайте раньше на 194 "
         "мс"},
        {{Advice::OnTarget, 12, 94, -20, 0},
         "Куда целиться (последних попыток: 12): 94 мс, медиана −20 мс — в цель"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AimText(c.aim), c.expected);
    }
}

} // namespace
} // namespace trainer::history
