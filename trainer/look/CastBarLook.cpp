// SPDX-License-Identifier: MIT
#include "trainer/look/CastBarLook.h"

#include <algorithm>
#include <cmath>

namespace trainer::look {

// Turns a cast bar's position into a count of filled columns, that count into two coloured areas,
// and two successive counts into the strip to repaint. Follow carries the last count and text in
// ShownBar from call to call, so each bar needs its own.
int FilledColumns(const CastBar& bar, int width) {
    const double span = bar.Max() - bar.Min();
    if (span <= 0) {
        // An empty or reversed range shows as an empty bar, and the division below never meets a
        // zero span.
        return 0;
    }
    const double share = std::clamp((bar.Position() - bar.Min()) / span, 0.0, 1.0);
    // Position 2.5 in a range of 0 to 10 on a bar 145 wide gives 36.25, so 36 columns.
    return static_cast<int>(std::lround(share * width));
}

Rgb Inverse(const Rgb& colour) {
    const auto turned = [](std::uint8_t channel) {
        return static_cast<std::uint8_t>(255 - channel);
    };
    return {turned(colour.red), turned(colour.green), turned(colour.blue)};
}

std::array<BarSide, 2> BarSides(int filled, int width, int height, const Rgb& background) {
    return {{
        {{0, 0, filled, height}, kBarFill, Inverse(kBarFill)},
        {{filled, 0, width - filled, height}, background, Inverse(background)},
    }};
}

BarRepaint Follow(ShownBar& shown, const CastBar& bar, int width) {
    const int filled = FilledColumns(bar, width);
    BarRepaint repaint;
    if (bar.Text() != shown.text) {
        shown.text = bar.Text();
        repaint.whole = true;
    } else {
        // A fill going from 36 to 40 repaints [36, 40); a drop from 145 to 0 repaints [0, 145).
        repaint.fromColumn = std::min(shown.filled, filled);
        repaint.toColumn = std::max(shown.filled, filled);
    }
    shown.filled = filled;
    return repaint;
}

} // namespace trainer::look
