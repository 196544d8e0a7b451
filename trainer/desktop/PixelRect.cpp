// SPDX-License-Identifier: MIT
#include "trainer/desktop/PixelRect.h"

#include <algorithm>

namespace trainer {

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
    // In 64 bits, so rectangles read from outside near the ends of int cannot overflow.
    const long long left = std::max<long long>(a.Left, b.Left);
    const long long top = std::max<long long>(a.Top, b.Top);
    const long long right = std::min<long long>(static_cast<long long>(a.Left) + a.Width,
                                                static_cast<long long>(b.Left) + b.Width);
    const long long bottom = std::min<long long>(static_cast<long long>(a.Top) + a.Height,
                                                 static_cast<long long>(b.Top) + b.Height);
    if (right <= left || bottom <= top) {
        return {};
    }
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
            static_cast<int>(bottom - top)};
}

} // namespace trainer
