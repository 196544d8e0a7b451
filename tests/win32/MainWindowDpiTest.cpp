// SPDX-License-Identifier: MIT
// The main window, and a floating window, dragged onto a monitor with another scaling:
// each takes the place the system suggests and lays itself out at the new DPI, and back.
#include "NoMainWindowEvents.h"
#include "trainer/CastBar.h"
#include "win32/CastBarWindow.h"
#include "win32/MainWindow.h"

#include <gtest/gtest.h>

namespace {

// What the system sends a window whose monitor's scaling changed: a place at `topLeft`
// for the client area `clientSize` in the frame the window has.
void ChangeDpi(HWND window, UINT dpi, POINT topLeft, SIZE clientSize) {
    RECT outer{};
    RECT client{};
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    const RECT suggested{topLeft.x, topLeft.y,
                         topLeft.x + clientSize.cx + (outer.right - outer.left - client.right),
                         topLeft.y + clientSize.cy + (outer.bottom - outer.top - client.bottom)};
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
}

RECT ClientRect(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return client;
}

// The repeat box's place in the main window's client area.
RECT RepeatBoxPlace(HWND main) {
    const HWND repeatBox = GetWindow(main, GW_CHILD);
    RECT place{};
    GetWindowRect(repeatBox, &place);
    MapWindowPoints(nullptr, main, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

// The windows are laid out from the design's pixels at 96 dpi.
class LaidOutAt96Dpi : public ::testing::Test {
protected:
    void SetUp() override {
        HDC screen = GetDC(nullptr);
        const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
        if (dpi != 96) {
            GTEST_SKIP() << "laid out from 96 dpi; this run's scaling is " << dpi;
        }
    }
};

class MainWindowOnAnotherMonitor : public LaidOutAt96Dpi {
protected:
    MainWindow window_{NoEvents()};
};

TEST_F(MainWindowOnAnotherMonitor, TakesTheSuggestedPlaceAndScalesItsLayout) {
    // 586 x 259 at 150 %.
    ChangeDpi(window_.Handle(), 144, {100, 50}, {879, 389});
    RECT outer{};
    GetWindowRect(window_.Handle(), &outer);
    EXPECT_EQ(outer.left, 100);
    EXPECT_EQ(outer.top, 50);
    const RECT client = ClientRect(window_.Handle());
    EXPECT_EQ(client.right, 879);
    EXPECT_EQ(client.bottom, 389);
    // The repeat box, at 28, 36 and 121 x 21 in design pixels.
    const RECT box = RepeatBoxPlace(window_.Handle());
    EXPECT_EQ(box.left, 42);
    EXPECT_EQ(box.top, 54);
    EXPECT_EQ(box.right, 224);
    EXPECT_EQ(box.bottom, 86);
}

TEST_F(MainWindowOnAnotherMonitor, ComesBackToTheDesignsPixels) {
    ChangeDpi(window_.Handle(), 192, {0, 0}, {1172, 518});
    ChangeDpi(window_.Handle(), 96, {200, 100}, {586, 259});
    const RECT client = ClientRect(window_.Handle());
    EXPECT_EQ(client.right, 586);
    EXPECT_EQ(client.bottom, 259);
    const RECT box = RepeatBoxPlace(window_.Handle());
    EXPECT_EQ(box.left, 28);
    EXPECT_EQ(box.top, 36);
    EXPECT_EQ(box.right, 149);
    EXPECT_EQ(box.bottom, 57);
}

// The mob's bar, 236 x 24 design pixels, at the program's first place.
class FloatingWindowOnAnotherMonitor : public LaidOutAt96Dpi {
protected:
    HWND Bar() const { return window_.Handle(); }

    trainer::CastBar bar_;
    CastBarWindow window_{POINT{498, 516}, SIZE{236, 24}, bar_};
};

TEST_F(FloatingWindowOnAnotherMonitor, TakesTheSuggestedPlaceAndSizeAndBack) {
    struct Step {
        UINT dpi;
        POINT topLeft;
        SIZE client; // the design's 236 x 24 at that scaling
    };
    const Step steps[] = {
        {144, {100, 50}, {354, 36}},
        {192, {0, 0}, {472, 48}},
        {96, {200, 100}, {236, 24}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.dpi);
        ChangeDpi(Bar(), step.dpi, step.topLeft, step.client);
        RECT outer{};
        GetWindowRect(Bar(), &outer);
        EXPECT_EQ(outer.left, step.topLeft.x);
        EXPECT_EQ(outer.top, step.topLeft.y);
        const RECT client = ClientRect(Bar());
        EXPECT_EQ(client.right, step.client.cx);
        EXPECT_EQ(client.bottom, step.client.cy);
    }
}

// A window dragged across the monitors' border gets the change within the system's move
// loop, where a move keeps the window's size: the new scaling's size must still be taken.
TEST_F(FloatingWindowOnAnotherMonitor, TakesTheNewSizeInTheMiddleOfADrag) {
    static RECT clientInTheDrag;
    static bool inTheDrag;
    clientInTheDrag = {};
    inTheDrag = false;
    // Runs inside the move loop, which dispatches the timer's message; Enter ends the
    // loop where the window is.
    const UINT_PTR timer = SetTimer(Bar(), 1, 10, [](HWND window, UINT, UINT_PTR id, DWORD) {
        KillTimer(window, id);
        inTheDrag = true;
        ChangeDpi(window, 144, {100, 50}, {354, 36});
        clientInTheDrag = ClientRect(window);
        PostMessageW(window, WM_KEYDOWN, VK_RETURN, 0);
    });
    ASSERT_NE(timer, 0U);
    SendMessageW(Bar(), WM_SYSCOMMAND, SC_MOVE, 0);
    ASSERT_TRUE(inTheDrag) << "the move loop ended before the timer's message";
    EXPECT_EQ(clientInTheDrag.right, 354);
    EXPECT_EQ(clientInTheDrag.bottom, 36);
    const RECT client = ClientRect(Bar());
    EXPECT_EQ(client.right, 354);
    EXPECT_EQ(client.bottom, 36);
}

} // namespace
