// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

namespace trainer {

// The cure button's picture, an open hand over a red cross, as both frontends show it:
// kCurePictureSize x kCurePictureSize pixels, row by row from the top, each 0xAARRGGBB
// with straight (not premultiplied) alpha. The background is transparent, so the
// button's face shows through.
inline constexpr int kCurePictureSize = 42;
using CurePicturePixels = std::array<std::uint32_t, kCurePictureSize * kCurePictureSize>;

const CurePicturePixels& CurePicture();

// A pixel of the greyed copy a disabled button shows: the same shapes in light greys,
// the alpha kept.
std::uint32_t GreyedPixel(std::uint32_t argb);

} // namespace trainer
