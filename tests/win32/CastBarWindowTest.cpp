// SPDX-License-Identifier: MIT
#include "win32/CastBarWindow.h"

#include "trainer/CastBar.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace {

constexpr int kWidth = 236;
constexpr int kHeight = 24;

// Handles every message waiting for this thread, paints included.
void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
        DispatchMessageW(&message);
    }
}

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// A shown bar. Each test starts it half full with its text, every paint done.
class ShownBar {
public:
    ShownBar() : window_(POINT{40, 40}, SIZE{kWidth, kHeight}, bar_) {
        bar_.SetOnChange([this] { window_.Refresh(); });
    }

    void HalfFull() {
        bar_.SetMax(100);
        bar_.SetPosition(50);
        bar_.SetText("Очень злая хрень");
        Pump();
    }

    trainer::CastBar& Bar() { return bar_; }

    // The part of the bar waiting to be repainted; empty when none is.
    RECT Pending() const {
        RECT pending{};
        if (GetUpdateRect(window_.Handle(), &pending, FALSE) == FALSE) {
            return RECT{};
        }
        return pending;
    }

    // The bar's pixels as they are on the screen.
    std::vector<std::uint32_t> OnScreen() {
        Pump();
        HDC window = GetDC(window_.Handle());
        HDC memory = CreateCompatibleDC(window);
        HBITMAP bitmap = CreateCompatibleBitmap(window, kWidth, kHeight);
        HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, kWidth, kHeight, window, 0, 0, SRCCOPY);
        SelectObject(memory, old);
        BITMAPINFO format{};
        format.bmiHeader.biSize = sizeof format.bmiHeader;
        format.bmiHeader.biWidth = kWidth;
        format.bmiHeader.biHeight = -kHeight; // top row first
        format.bmiHeader.biPlanes = 1;
        format.bmiHeader.biBitCount = 32;
        format.bmiHeader.biCompression = BI_RGB;
        std::vector<std::uint32_t> pixels(std::size_t{kWidth} * kHeight);
        GetDIBits(memory, bitmap, 0, kHeight, pixels.data(), &format, DIB_RGB_COLORS);
        DeleteObject(bitmap);
        DeleteDC(memory);
        ReleaseDC(window_.Handle(), window);
        return pixels;
    }

    // The bar's pixels once it has been painted whole from its model.
    std::vector<std::uint32_t> Fresh() {
        InvalidateRect(window_.Handle(), nullptr, FALSE);
        UpdateWindow(window_.Handle());
        return OnScreen();
    }

private:
    trainer::CastBar bar_;
    CastBarWindow window_;
};

struct BarChange {
    const char* name;
    void (*change)(trainer::CastBar&);
    RECT repainted; // from the fill's edge at 118 of 236 pixels
};

void PrintTo(const BarChange& change, std::ostream* out) {
    *out << change.name;
}

// Making and destroying a window costs Wine seconds without a window manager: every
// test of a suite uses the same bar.
class CastBarWindowTest : public testing::Test {
public:
    static void SetUpTestSuite() { shown_ = new ShownBar; }
    static void TearDownTestSuite() {
        delete shown_;
        shown_ = nullptr;
    }

protected:
    void SetUp() override { shown_->HalfFull(); }

    static ShownBar& Shown() { return *shown_; }

private:
    static ShownBar* shown_;
};

ShownBar* CastBarWindowTest::shown_ = nullptr;

class CastBarWindowRepaint : public CastBarWindowTest,
                             public testing::WithParamInterface<BarChange> {};

// The 32-bit pixel of an opaque colour, as GetDIBits gives it: blue in the low byte.
constexpr std::uint32_t Pixel(int red, int green, int blue) {
    return (static_cast<std::uint32_t>(red) << 16) | (static_cast<std::uint32_t>(green) << 8) |
           static_cast<std::uint32_t>(blue);
}

} // namespace

// A cast moves the fill 40 times a second, mostly by a fraction of a pixel: only what is
// drawn differently may be repainted, and all of it must be.
TEST_P(CastBarWindowRepaint, AsksForTheColumnsTheFillsEdgeCrossedOrTheWholeBarForNewText) {
    ASSERT_TRUE(SameRect(Shown().Pending(), RECT{}));
    GetParam().change(Shown().Bar());
    const RECT pending = Shown().Pending();
    EXPECT_TRUE(SameRect(pending, GetParam().repainted))
        << pending.left << "," << pending.top << " - " << pending.right << "," << pending.bottom;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, CastBarWindowRepaint,
    testing::Values(
        BarChange{"StepWithinAPixel", [](trainer::CastBar& bar) { bar.SetPosition(50.1); }, RECT{}},
        BarChange{"StepAcrossTwoPixels", [](trainer::CastBar& bar) { bar.SetPosition(51); },
                  RECT{118, 0, 120, kHeight}},
        BarChange{"StepBack", [](trainer::CastBar& bar) { bar.SetPosition(49); },
                  RECT{116, 0, 118, kHeight}},
        BarChange{"LongerCast", [](trainer::CastBar& bar) { bar.SetMax(200); },
                  RECT{59, 0, 118, kHeight}},
        BarChange{"NewText", [](trainer::CastBar& bar) { bar.SetText("Исцеление"); },
                  RECT{0, 0, kWidth, kHeight}},
        BarChange{"SameText", [](trainer::CastBar& bar) { bar.SetText("Очень злая хрень"); },
                  RECT{}}),
    [](const testing::TestParamInfo<BarChange>& change) { return change.param.name; });

TEST_F(CastBarWindowTest, ShowsAfterAWholeCastOfSmallRepaintsWhatAWholePaintShows) {
    Shown().Bar().SetPosition(0);
    for (int step = 1; step <= 120; ++step) {
        Shown().Bar().SetPosition(step * 0.5);
        Shown().OnScreen();
    }
    const std::vector<std::uint32_t> afterTheCast = Shown().OnScreen();
    EXPECT_EQ(afterTheCast.front() & 0xFFFFFFU, Pixel(255, 0, 0)) << "the fill is on the screen";
    EXPECT_EQ(afterTheCast.back() & 0xFFFFFFU, Pixel(255, 255, 255)) << "and the white beyond it";
    EXPECT_EQ(afterTheCast, Shown().Fresh());
}
