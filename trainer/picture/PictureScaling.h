// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace trainer {

// A square picture of `size` x `size` pixels (0xAARRGGBB, straight alpha, row by row
// from the top) drawn `target` pixels square: a smaller copy averages the area each
// pixel covers, a larger one blends its four nearest pixels, both with the colours
// weighted by their alpha so that transparent pixels lend no colour to the edges.
std::vector<std::uint32_t> ScaledPicture(std::span<const std::uint32_t> pixels, int size,
                                         int target);

// The cure picture `size` pixels square, as the program's icon shows it: filling the
// icon below the picture's own size, and at and above 48 pixels centred with the margin
// the 48-pixel icon has around the picture's own 42, so every size shows the same art.
std::vector<std::uint32_t> CureIcon(int size);

} // namespace trainer
