// SPDX-License-Identifier: MIT
#include "Aim.h"

#include "HistoryTexts.h"
#include "StripLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace trainer::history {

namespace {

// Turns the latest attempts' offsets into timing advice and words it as one line. AimFrom sets an
// aim from their spread and compares it with their median, rounding only what it stores; AimText
// prints those stored figures as they are.
std::uint64_t Nearest(double ms) {
    return static_cast<std::uint64_t>(std::floor(std::max(ms, 0.0) + 0.5));
}

// The floor keeps rounding right below zero, where a cast alone would cut toward it: -2.7 gives
// -3, and the half -2.5 goes up to -2.
std::int64_t SignedNearest(double ms) {
    return static_cast<std::int64_t>(std::floor(ms + 0.5));
}

} // namespace

Aim AimFrom(const AttemptFigures& attempts) {
    const std::vector<std::int64_t>& all = attempts.Offsets();
    const std::size_t count = std::min(all.size(), kAimWindow);
    if (count < kLeastAimAttempts) {
        return {Aim::Advice::NeedMore, count, 0, 0, 0};
    }
    const std::vector<std::int64_t> last(all.end() - static_cast<std::ptrdiff_t>(count), all.end());
    const double aim = kAimSpreads * SpreadOf(last);
    const double median = MedianOf(last);
    // Positive when the median falls short of the aim. With a spread of 40 and a median of 30 the
    // aim is 65.8, so this is 35.8: past the tolerance, stored as Later by 36. A distance of
    // exactly 25 stays OnTarget.
    const double later = aim - median;
    Aim result{Aim::Advice::OnTarget, count, Nearest(aim), SignedNearest(median), 0};
    if (later > kAimToleranceMs) {
        result.advice = Aim::Advice::Later;
        result.byMs = Nearest(later);
    } else if (-later > kAimToleranceMs) {
        result.advice = Aim::Advice::Earlier;
        result.byMs = Nearest(-later);
    }
    return result;
}

std::string AimText(const Aim& aim) {
    std::string text(texts::kAim);
    if (aim.advice == Aim::Advice::NeedMore) {
        return text + std::string(texts::kAimNeedsMore) + std::to_string(aim.attempts);
    }
    text += texts::kAimLastAttempts;
    text += std::to_string(aim.attempts);
    text += texts::kAimDelay;
    text += std::to_string(aim.aimMs);
    text += texts::kAimMedian;
    text += TickText(aim.medianMs);
    switch (aim.advice) {
    case Aim::Advice::Later:
        return text + std::string(texts::kAimLater) + std::to_string(aim.byMs) +
               std::string(texts::kAimMs);
    case Aim::Advice::Earlier:
        return text + std::string(texts::kAimEarlier) + std::to_string(aim.byMs) +
               std::string(texts::kAimMs);
    case Aim::Advice::OnTarget:
    // AimFrom's NeedMore has already returned above.
    case Aim::Advice::NeedMore:
        break;
    }
    return text + std::string(texts::kAimOnTarget);
}

} // namespace trainer::history
