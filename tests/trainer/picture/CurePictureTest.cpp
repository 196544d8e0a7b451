// SPDX-License-Identifier: MIT
#include "trainer/picture/CurePicture.h"

#include <array>
#include <gtest/gtest.h>
#include <utility>

namespace trainer {
namespace {

std::uint32_t Alpha(std::uint32_t argb) {
    return argb >> 24;
}

TEST(CurePicture, IsAnOpaqueShapeOnATransparentBackground) {
    const CurePicturePixels& pixels = CurePicture();
    constexpr int size = kCurePictureSize;
    const auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y * size + x)]; };
    // The corners lie outside the cross, so the button's face shows there.
    const std::array<std::pair<int, int>, 4> corners{
        {{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}}};
    for (const auto& [x, y] : corners) {
        EXPECT_EQ(Alpha(at(x, y)), 0u) << x << "," << y;
    }
    // The middle of the cross's upper arm is its solid red.
    EXPECT_EQ(at(size / 2, 6), 0xFFE0'1010u);
}

TEST(CurePicture, GreyedPixelKeepsAlphaAndLiftsEveryColourIntoLightGreys) {
    const struct {
        const char* name;
        std::uint32_t argb;
        std::uint32_t greyed;
    } cases[] = {
        {"black", 0xFF00'0000u, 0xFF80'8080u},
        {"white", 0xFFFF'FFFFu, 0xFFFF'FFFFu},
        {"the cross's red", 0xFFE0'1010u, 0xFFAB'ABABu},
        {"transparent stays transparent", 0x0000'0000u, 0x0080'8080u},
        {"half transparent keeps its alpha", 0x80FF'0000u, 0x80AB'ABABu},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(GreyedPixel(row.argb), row.greyed) << row.name;
    }
}

} // namespace
} // namespace trainer
