// SPDX-License-Identifier: MIT
#include "trainer/desktop/WindowPlace.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

namespace trainer {

namespace {

bool IsEmpty(const PixelRect& rect) {
    return rect.Width <= 0 || rect.Height <= 0;
}

// The start of a span `length` long moved the least distance into [low, high), or
// onto `low` when it is longer than that.
int ClampSpan(int start, int length, int low, int high) {
    return std::max(low, std::min(start, high - length));
}

PixelRect MovedInto(const PixelRect& window, const PixelRect& area) {
    PixelRect moved = window;
    moved.Left = ClampSpan(window.Left, window.Width, area.Left, Right(area));
    moved.Top = ClampSpan(window.Top, window.Height, area.Top, Bottom(area));
    return moved;
}

std::int64_t SquaredDistance(const PixelRect& from, const PixelRect& to) {
    const std::int64_t dx = to.Left - from.Left;
    const std::int64_t dy = to.Top - from.Top;
    return dx * dx + dy * dy;
}

bool InsideAny(int x, int y, std::span<const PixelRect> areas) {
    return std::any_of(areas.begin(), areas.end(), [x, y](const PixelRect& area) {
        return x >= area.Left && x < Right(area) && y >= area.Top && y < Bottom(area);
    });
}

// Whether the areas together cover the window. The areas' edges cut the window into
// cells, each either wholly covered by one area or not at all, so one point per cell
// tells.
bool CoveredBy(const PixelRect& window, std::span<const PixelRect> areas) {
    std::vector<int> columns{window.Left, Right(window)};
    std::vector<int> rows{window.Top, Bottom(window)};
    for (const PixelRect& area : areas) {
        for (const int x : {area.Left, Right(area)}) {
            if (x > window.Left && x < Right(window)) {
                columns.push_back(x);
            }
        }
        for (const int y : {area.Top, Bottom(area)}) {
            if (y > window.Top && y < Bottom(window)) {
                rows.push_back(y);
            }
        }
    }
    std::sort(columns.begin(), columns.end());
    std::sort(rows.begin(), rows.end());
    for (std::size_t i = 0; i + 1 < columns.size(); ++i) {
        for (std::size_t j = 0; j + 1 < rows.size(); ++j) {
            if (columns[i] != columns[i + 1] && rows[j] != rows[j + 1] &&
                !InsideAny(columns[i], rows[j], areas)) {
                return false;
            }
        }
    }
    return true;
}

std::vector<PixelRect> Usable(std::span<const PixelRect> areas) {
    std::vector<PixelRect> usable;
    std::copy_if(areas.begin(), areas.end(), std::back_inserter(usable),
                 [](const PixelRect& area) { return !IsEmpty(area); });
    return usable;
}

} // namespace

bool LiesOnScreens(const PixelRect& window, std::span<const PixelRect> areas) {
    return CoveredBy(window, Usable(areas));
}

PixelRect FitToScreens(const PixelRect& window, std::span<const PixelRect> areas) {
    const std::vector<PixelRect> usable = Usable(areas);
    if (usable.empty() || CoveredBy(window, usable)) {
        return window;
    }
    std::optional<PixelRect> nearest;
    for (const PixelRect& area : usable) {
        const PixelRect moved = MovedInto(window, area);
        if (!nearest || SquaredDistance(window, moved) < SquaredDistance(window, *nearest)) {
            nearest = moved;
        }
    }
    return *nearest;
}

} // namespace trainer
