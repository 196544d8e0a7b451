// SPDX-License-Identifier: MIT
#include "trainer/picture/PictureScaling.h"

#include "trainer/picture/CurePicture.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

using trainer::CureIcon;
using trainer::ScaledPicture;

constexpr std::uint32_t kTransparent = 0x00000000;
constexpr std::uint32_t kRed = 0xFFFF0000;

std::uint32_t At(const std::vector<std::uint32_t>& pixels, int size, int x, int y) {
    return pixels[static_cast<std::size_t>(y * size + x)];
}

TEST(ScaledPicture, KeepsAPlainColourPlainBothWays) {
    const std::vector<std::uint32_t> plain(4 * 4, 0xFF336699);
    for (const int target : {2, 3, 6, 9}) {
        const std::vector<std::uint32_t> scaled = ScaledPicture(plain, 4, target);
        ASSERT_EQ(scaled.size(), static_cast<std::size_t>(target * target));
        for (const std::uint32_t pixel : scaled) {
            EXPECT_EQ(pixel, 0xFF336699U) << "at " << target;
        }
    }
}

// A red pixel beside a transparent one: halved, their average is red at half its
// alpha, not a darker red from the transparent pixel's black.
TEST(ScaledPicture, LendsNoColourFromTransparentPixels) {
    const std::vector<std::uint32_t> picture{kRed, kTransparent, kRed, kTransparent};
    const std::vector<std::uint32_t> halved = ScaledPicture(picture, 2, 1);
    EXPECT_EQ(halved[0], 0x80FF0000U);
}

TEST(ScaledPicture, AveragesTheAreaEachPixelCovers) {
    // Left half red, right half transparent, 4 pixels to 2: each keeps its side.
    std::vector<std::uint32_t> picture;
    for (int y = 0; y < 4; ++y) {
        picture.insert(picture.end(), {kRed, kRed, kTransparent, kTransparent});
    }
    const std::vector<std::uint32_t> halved = ScaledPicture(picture, 4, 2);
    EXPECT_EQ(At(halved, 2, 0, 0), kRed);
    EXPECT_EQ(At(halved, 2, 1, 1), kTransparent);
}

TEST(ScaledPicture, BlendsNeighboursWhenGrowing) {
    const std::vector<std::uint32_t> picture{0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF};
    const std::vector<std::uint32_t> grown = ScaledPicture(picture, 2, 4);
    // The outer columns are the pixels' own; the inner ones lie between them.
    EXPECT_EQ(At(grown, 4, 0, 0), 0xFF000000U);
    EXPECT_EQ(At(grown, 4, 3, 0), 0xFFFFFFFFU);
    EXPECT_EQ(At(grown, 4, 1, 0), 0xFF404040U);
    EXPECT_EQ(At(grown, 4, 2, 0), 0xFFBFBFBFU);
}

// At 48 pixels the picture's own 42 sit in the middle untouched, as in the Linux icon.
TEST(CureIcon, HoldsThePictureUntouchedAtFortyEight) {
    const std::vector<std::uint32_t> icon = CureIcon(48);
    ASSERT_EQ(icon.size(), 48U * 48U);
    const trainer::CurePicturePixels& picture = trainer::CurePicture();
    for (int y = 0; y < trainer::kCurePictureSize; ++y) {
        for (int x = 0; x < trainer::kCurePictureSize; ++x) {
            ASSERT_EQ(At(icon, 48, x + 3, y + 3),
                      picture[static_cast<std::size_t>(y * trainer::kCurePictureSize + x)]);
        }
    }
    EXPECT_EQ(At(icon, 48, 0, 0), kTransparent);
    EXPECT_EQ(At(icon, 48, 47, 47), kTransparent);
}

TEST(CureIcon, FillsTheSmallSizesAndKeepsTheMarginOfTheLargeOnes) {
    const std::vector<std::uint32_t> small = CureIcon(16);
    ASSERT_EQ(small.size(), 16U * 16U);
    // The cross reaches the small icon's edges.
    int opaqueOnTheEdge = 0;
    for (int x = 0; x < 16; ++x) {
        opaqueOnTheEdge += (At(small, 16, x, 8) >> 24) > 0 ? 1 : 0;
    }
    EXPECT_GT(opaqueOnTheEdge, 12);

    // 256 pixels: the art 224 wide in the middle, 16 transparent pixels each side.
    const std::vector<std::uint32_t> large = CureIcon(256);
    ASSERT_EQ(large.size(), 256U * 256U);
    for (int y = 0; y < 256; ++y) {
        for (const int x : {0, 15, 240, 255}) {
            ASSERT_EQ(At(large, 256, x, y), kTransparent) << x << ", " << y;
        }
    }
}

} // namespace
