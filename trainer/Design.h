// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

// The design's numbers and names, which both frontends and the tests read from here. A
// frontend adds only its own metrics: a window frame, a sizing band.
namespace trainer::design {

// Screen pixels of a window's top-left corner, and the size of its inside (the client
// area, without a frame or a sizing band).
struct Point {
    int X;
    int Y;
};
struct Size {
    int Width;
    int Height;
};

// The program's title: the main window's caption, and that of its error boxes. UTF-8.
inline constexpr std::string_view kTitle = "Тренажер ворнеля";

// Where the four windows open on a first run, and how big they are inside.
inline constexpr Point kMainWindowPlace{759, 495}; // fMain
inline constexpr Size kMainWindowSize{586, 259};
inline constexpr Point kMobBarPlace{498, 516}; // fMobProgressBar
inline constexpr Size kMobBarSize{236, 24};
inline constexpr Point kCharBarPlace{497, 593}; // fCharProgressBar
inline constexpr Size kCharBarSize{234, 25};
inline constexpr Point kCureButtonPlace{588, 699}; // fButton
inline constexpr Size kCureButtonSize{104, 41};

// A drag or a resize comes as a stream of moves; it has ended once the windows have kept
// still this long, and only then is the new place kept.
inline constexpr std::uint32_t kSettleMs = 300;

} // namespace trainer::design
