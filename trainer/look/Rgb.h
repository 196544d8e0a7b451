// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

// The design's colours and faces as the engine hands them to a frontend.
namespace trainer::look {

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0x00, 0x00, 0x00};
inline constexpr Rgb kWhite{0xFF, 0xFF, 0xFF};
inline constexpr Rgb kRed{0xFF, 0x00, 0x00};
inline constexpr Rgb kYellow{0xFF, 0xFF, 0x00};
inline constexpr Rgb kTeal{0x00, 0x80, 0x80};

// A face and its character height in design pixels, as the classic forms give it. A
// frontend may stand a face of its platform in for one it does not have.
struct FontLook {
    std::string_view face;
    int pixelHeight;
};

} // namespace trainer::look
