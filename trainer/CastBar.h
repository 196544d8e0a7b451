// SPDX-License-Identifier: MIT
#pragma once

#include "CastClock.h"

#include <functional>
#include <string>

namespace trainer {

// A cast's progress bar, and the cast's clock (CastClock.h): every tick adds kCastStep.
// Completion is found on the first tick that finds the bar full, one tick after the
// last advance.
class CastBar {
public:
    double Max() const { return max_; }
    double Min() const { return 0.0; }
    double Position() const { return position_; }
    const std::string& Text() const { return text_; }

    // A Max below the current Position pulls the Position down to it at once.
    void SetMax(double max);
    // Clamped into [Min, Max] whenever Max > Min.
    void SetPosition(double position);
    void SetText(std::string text);

    // Advances the bar by one step and returns false, or, when the bar is already full,
    // leaves it alone and returns true: the cast is complete and the owner finishes it.
    bool Tick();
    // Position 0 and no text: what a finished cast leaves behind.
    void Reset();

    // Called after every change a viewer can see (Max, Position, Text).
    void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

private:
    void Changed() const;

    double max_ = 100.0;
    double position_ = 0.0;
    std::string text_;
    std::function<void()> onChange_;
};

} // namespace trainer
