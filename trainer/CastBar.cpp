// SPDX-License-Identifier: MIT
#include "CastBar.h"

#include <algorithm>
#include <utility>

namespace trainer {

void CastBar::SetMax(double max) {
    if (max == max_) {
        return;
    }
    max_ = max;
    if (max_ > Min()) {
        position_ = std::clamp(position_, Min(), max_);
    }
    Changed();
}

void CastBar::SetPosition(double position) {
    if (max_ > Min()) {
        position = std::clamp(position, Min(), max_);
    }
    if (position == position_) {
        return;
    }
    position_ = position;
    Changed();
}

void CastBar::SetText(std::string text) {
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    Changed();
}

bool CastBar::Tick() {
    // Position is read before Max: a Max lowered below the Position has already pulled
    // the Position down, so the bar reads full and the cast completes on this tick.
    const double position = Position();
    if (Max() > position) {
        SetPosition(position + kCastStep);
        return false;
    }
    return true;
}

void CastBar::Reset() {
    SetPosition(0.0);
    SetText({});
}

void CastBar::Changed() const {
    if (onChange_) {
        onChange_();
    }
}

} // namespace trainer
