// SPDX-License-Identifier: MIT
#include "PictureScaling.h"

#include "CurePicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace trainer {

namespace {

// Resamples a square picture one axis at a time and places the result in an icon. AxisWeights
// works out which source pixels each target pixel draws on and in what shares, and ScaledPicture
// uses that one table for both rows and columns, multiplying the two shares. The shares of a
// target pixel add up to 1, so an evenly coloured area keeps its colour. CureIcon decides whether
// the picture is shrunk, copied or enlarged before it is centred.
struct Weight {
    int source;
    double weight;
};

// For each of `target` pixels along one axis, the source pixels it takes and how much.
std::vector<std::vector<Weight>> AxisWeights(int size, int target) {
    std::vector<std::vector<Weight>> axis(static_cast<std::size_t>(target));
    const double ratio = static_cast<double>(size) / target;
    for (int index = 0; index < target; ++index) {
        auto& weights = axis[static_cast<std::size_t>(index)];
        if (target < size) {
            // The source span the pixel covers, each source pixel by its overlap.
            const double begin = index * ratio;
            // With size 3 and target 2 the ratio is 1.5: pixel 0 spans 0 to 1.5 and takes 2/3 of
            // source 0 and 1/3 of source 1.
            const double end = begin + ratio;
            for (int source = static_cast<int>(begin); source < size && source < end; ++source) {
                const double overlap =
                    std::min<double>(end, source + 1) - std::max<double>(begin, source);
                if (overlap > 0) {
                    weights.push_back({source, overlap / ratio});
                }
            }
        } else {
            // The pixel's centre between the centres of its two nearest source pixels.
            const double centre = std::clamp((index + 0.5) * ratio - 0.5, 0.0, size - 1.0);
            // With size 2 and target 4, index 1 has its centre at 0.25, giving source 0 a weight
            // of 0.75 and source 1 a weight of 0.25. At equal sizes the fraction is 0 and each
            // pixel is copied.
            const int left = static_cast<int>(centre);
            const double fraction = centre - left;
            weights.push_back({left, 1.0 - fraction});
            if (fraction > 0 && left + 1 < size) {
                weights.push_back({left + 1, fraction});
            }
        }
    }
    return axis;
}

std::uint32_t Channel(std::uint32_t argb, int shift) {
    return (argb >> shift) & 0xFFu;
}

} // namespace

// `pixels` must hold at least size * size values; the length is not checked here.
std::vector<std::uint32_t> ScaledPicture(std::span<const std::uint32_t> pixels, int size,
                                         int target) {
    const auto axis = AxisWeights(size, target);
    std::vector<std::uint32_t> scaled(static_cast<std::size_t>(target) *
                                      static_cast<std::size_t>(target));
    for (int y = 0; y < target; ++y) {
        for (int x = 0; x < target; ++x) {
            // Alpha, then red, green and blue premultiplied by it.
            std::array<double, 4> sum{};
            for (const Weight& row : axis[static_cast<std::size_t>(y)]) {
                for (const Weight& column : axis[static_cast<std::size_t>(x)]) {
                    const std::uint32_t argb =
                        pixels[static_cast<std::size_t>(row.source * size + column.source)];
                    const double weight = row.weight * column.weight;
                    const double alpha = Channel(argb, 24) * weight;
                    // An opaque red pixel and a transparent one at half weight each sum to alpha
                    // 127.5; dividing the red sum by that gives 255 again, so only the alpha
                    // drops.
                    sum[0] += alpha;
                    sum[1] += Channel(argb, 16) * alpha;
                    sum[2] += Channel(argb, 8) * alpha;
                    sum[3] += Channel(argb, 0) * alpha;
                }
            }
            const auto byte = [](double value) {
                return static_cast<std::uint32_t>(std::clamp(std::lround(value), 0L, 255L));
            };
            std::uint32_t argb = 0;
            // A wholly transparent result stays 0, which also avoids dividing by a zero alpha.
            if (sum[0] > 0) {
                argb = (byte(sum[0]) << 24) | (byte(sum[1] / sum[0]) << 16) |
                       (byte(sum[2] / sum[0]) << 8) | byte(sum[3] / sum[0]);
            }
            scaled[static_cast<std::size_t>(y * target + x)] = argb;
        }
    }
    return scaled;
}

std::vector<std::uint32_t> CureIcon(int size) {
    constexpr int kFullIcon = 48;
    const CurePicturePixels& picture = CurePicture();
    if (size < kCurePictureSize) {
        return ScaledPicture(picture, kCurePictureSize, size);
    }
    // Size 96 draws the picture at 84; size 44 would give 38, so the maximum holds it at 42.
    const int drawn = std::max(kCurePictureSize, size * kCurePictureSize / kFullIcon);
    const std::vector<std::uint32_t> art =
        drawn == kCurePictureSize ? std::vector<std::uint32_t>(picture.begin(), picture.end())
                                  : ScaledPicture(picture, kCurePictureSize, drawn);
    std::vector<std::uint32_t> icon(static_cast<std::size_t>(size) *
                                    static_cast<std::size_t>(size));
    // An odd remainder goes to the right and bottom: size 49 draws 42 with a margin of 3 before
    // and 4 after.
    const int margin = (size - drawn) / 2;
    for (int y = 0; y < drawn; ++y) {
        std::copy_n(art.begin() + y * drawn, drawn, icon.begin() + (y + margin) * size + margin);
    }
    return icon;
}

} // namespace trainer
