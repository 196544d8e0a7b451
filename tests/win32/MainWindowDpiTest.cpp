// SPDX-License-Identifier: MIT
// The main window dragged onto a monitor with another scaling: it takes the place the
// system suggests and lays itself out at the new DPI, and back.
#include "NoMainWindowEvents.h"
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

class MainWindowOnAnotherMonitor : public ::testing::Test {
protected:
    void SetUp() override {
        HDC screen = GetDC(nullptr);
        const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
        if (dpi != 96) {
            GTEST_SKIP() << "laid out from 96 dpi; this run's scaling is " << dpi;
        }
    }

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

} // namespace
