// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/look/Rgb.h"

// The history's drawings in the same colours in every frontend.
namespace trainer::history::colours {

using Rgb = look::Rgb;

inline constexpr Rgb kBackground{0xFF, 0xFF, 0xFF};
inline constexpr Rgb kAxis{0x40, 0x40, 0x40};
inline constexpr Rgb kGrid{0xE0, 0xE0, 0xE0};
inline constexpr Rgb kRecent{0xD0, 0x00, 0x00}; // the removals; the last ten on the strip
inline constexpr Rgb kOlder{0xF0, 0xA8, 0xA8};  // the strip's older removals
inline constexpr Rgb kMean{0x00, 0x40, 0xC0};
inline constexpr Rgb kMedian{0x00, 0x90, 0x30};
inline constexpr Rgb kRunningMean{0x80, 0x00, 0xA0};
inline constexpr Rgb kEarlyZone{0xFF, 0xE8, 0xC0};
inline constexpr Rgb kEarly{0xE0, 0x80, 0x00};
inline constexpr Rgb kNotRemoved{0x60, 0x60, 0x60};
inline constexpr Rgb kText{0x00, 0x00, 0x00};

// The figures' names in the colours of what stands for them in the drawings, so the
// list is the drawings' legend too; in the order WindowFigureLines gives them.
struct FigureColour {
    bool coloured;
    Rgb colour;
};
inline constexpr FigureColour kFigureColours[] = {
    {true, kRecent}, {true, kEarly}, {true, kNotRemoved}, {false, kText},
    {true, kMedian}, {true, kMean},  {false, kText},      {true, kRunningMean},
    {false, kText},  {false, kText}, {false, kText},      {true, kEarly},
};

} // namespace trainer::history::colours
