// SPDX-License-Identifier: MIT
#include "trainer/desktop/Layout.h"

#include "trainer/desktop/WindowPlace.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace trainer {

namespace {

// Sizes come from the far edges, so the order of `a` and `b` doesn't matter and one may lie within
// the other.
PixelRect Around(const PixelRect& a, const PixelRect& b) {
    const int left = std::min(a.Left, b.Left);
    const int top = std::min(a.Top, b.Top);
    return {left, top, std::max(Right(a), Right(b)) - left, std::max(Bottom(a), Bottom(b)) - top};
}

// Shared edges count as inside, so a strip flush with the screen's border still fits.
bool Inside(const PixelRect& rect, const PixelRect& area) {
    return rect.Left >= area.Left && rect.Top >= area.Top && Right(rect) <= Right(area) &&
           Bottom(rect) <= Bottom(area);
}

// The screen most of the window lies on; the first where it lies on none.
PixelRect ScreenOf(const PixelRect& window, std::span<const PixelRect> areas) {
    const PixelRect* best = &areas.front();
    // Starting below zero lets the first screen win even with a share of 0; the strict comparison
    // below then keeps the earlier screen on a tie. `areas` must not be empty, which FitLayout
    // checks before it calls.
    std::int64_t bestShare = -1;
    for (const PixelRect& area : areas) {
        const PixelRect shared = Intersection(window, area);
        // Widened before multiplying, since a product of two pixel lengths can exceed an int.
        const std::int64_t share = std::int64_t{shared.Width} * shared.Height;
        if (share > bestShare) {
            best = &area;
            bestShare = share;
        }
    }
    return *best;
}

// Where the floating windows go beside `main` on `area`, one after another: the first
// band that holds them, a column left of it, a row above it, a column right of it, a row
// below it; or none.
struct Strip {
    PixelRect Rect;
    bool Column = true;
};

std::optional<Strip> StripPlace(const PixelRect& main, const PixelRect& area,
                                std::span<const PixelRect> floating) {
    int columnWidth = 0;
    // Starts one gap short because the loop adds a gap per window: heights 100 and 50 give 150
    // plus a single gap.
    int columnHeight = -kLayoutGap;
    int rowWidth = -kLayoutGap;
    int rowHeight = 0;
    for (const PixelRect& window : floating) {
        columnWidth = std::max(columnWidth, window.Width);
        columnHeight += window.Height + kLayoutGap;
        rowWidth += window.Width + kLayoutGap;
        rowHeight = std::max(rowHeight, window.Height);
    }
    // Slides the strip along the main window's side until it fits: start 800, length 300 on 0 to
    // 1000 gives 700. The inner max keeps clamp's bounds in order when the strip is longer than
    // the screen; it then starts at `low` and Inside rejects it.
    const auto along = [](int start, int length, int low, int high) {
        return std::clamp(start, low, std::max(low, high - length));
    };
    const int columnTop = along(main.Top, columnHeight, area.Top, Bottom(area));
    const int rowLeft = along(main.Left, rowWidth, area.Left, Right(area));
    const Strip strips[] = {
        {{main.Left - kLayoutGap - columnWidth, columnTop, columnWidth, columnHeight}, true},
        {{rowLeft, main.Top - kLayoutGap - rowHeight, rowWidth, rowHeight}, false},
        {{Right(main) + kLayoutGap, columnTop, columnWidth, columnHeight}, true},
        {{rowLeft, Bottom(main) + kLayoutGap, rowWidth, rowHeight}, false},
    };
    for (const Strip& strip : strips) {
        if (Inside(strip.Rect, area)) {
            return strip;
        }
    }
    return std::nullopt;
}

} // namespace

// Returns one rectangle per window, in the order given. Windows not marked Chosen are moved
// together if their common bounds fit a screen, otherwise one by one, with the first window as the
// anchor for the rest.
std::vector<PixelRect> FitLayout(std::span<const LaidOutWindow> windows,
                                 std::span<const PixelRect> areas) {
    std::vector<PixelRect> fitted;
    std::optional<PixelRect> group;
    for (const LaidOutWindow& window : windows) {
        fitted.push_back(window.Chosen ? FitToScreens(window.Outer, areas) : window.Outer);
        if (!window.Chosen) {
            group = group ? Around(*group, window.Outer) : window.Outer;
        }
    }
    if (!group || areas.empty()) {
        return fitted;
    }
    // One offset for the whole group keeps its arrangement: bounds moved from 1900 to 1700 shift
    // each member left by 200.
    if (const PixelRect moved = FitToScreens(*group, areas); LiesOnScreens(moved, areas)) {
        for (std::size_t i = 0; i < windows.size(); ++i) {
            if (!windows[i].Chosen) {
                fitted[i].Left += moved.Left - group->Left;
                fitted[i].Top += moved.Top - group->Top;
            }
        }
        return fitted;
    }

    // Too large for any screen as a whole: each alone.
    if (!windows.front().Chosen) {
        fitted.front() = FitToScreens(windows.front().Outer, areas);
    }
    std::vector<PixelRect> floating;
    for (std::size_t i = 1; i < windows.size(); ++i) {
        if (!windows[i].Chosen) {
            floating.push_back(windows[i].Outer);
        }
    }
    // Taken after the main window's own fitting, so the strip is placed against its final
    // position.
    const PixelRect main = fitted.front();
    const std::optional<Strip> strip = StripPlace(main, ScreenOf(main, areas), floating);
    // The zeros are never used: without a strip, each window below is fitted by itself.
    int left = strip ? strip->Rect.Left : 0;
    int top = strip ? strip->Rect.Top : 0;
    for (std::size_t i = 1; i < windows.size(); ++i) {
        if (windows[i].Chosen) {
            continue;
        }
        if (!strip) {
            fitted[i] = FitToScreens(windows[i].Outer, areas);
            continue;
        }
        fitted[i].Left = left;
        fitted[i].Top = top;
        // Walks the windows in the order StripPlace measured them, with the same gap, so the last
        // one ends at the strip's far edge.
        if (strip->Column) {
            top += fitted[i].Height + kLayoutGap;
        } else {
            left += fitted[i].Width + kLayoutGap;
        }
    }
    return fitted;
}

} // namespace trainer
