// SPDX-License-Identifier: MIT
#include "qt/DesktopPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

// The rule itself is the trainer's (FitToScreens); here, that a window meets it when it
// is shown, on the test desktop's one screen.
TEST(DesktopPlacement, AWindowIsShownWhollyOnTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* name;
        QRect asked;
        QPoint expected;
    };
    const Case cases[] = {
        {"on the screen: stays", {100, 200, 300, 150}, {100, 200}},
        {"past the bottom-right corner: pulled in",
         {screen.right() - 100, screen.bottom() - 50, 300, 150},
         {screen.right() + 1 - 300, screen.bottom() + 1 - 150}},
        {"above and left of the screen: pulled in", {-40, -30, 300, 150}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
        window.setGeometry(c.asked);
        new DesktopPlacement(window);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(window.pos(), c.expected);
        EXPECT_EQ(window.size(), c.asked.size());
    }
}
