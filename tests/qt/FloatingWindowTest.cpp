// SPDX-License-Identifier: MIT
#include "ProgramFixture.h"

#include <QApplication>
#include <QMessageBox>
#include <QWindow>

namespace {

struct FloatingPlace {
    const char* name;
    QWidget* window;
    QRect geometry;
    QColor background;
};

void DragFrom(QWidget& widget, QPoint start, QPoint delta, Qt::MouseButton button) {
    const QPoint startGlobal = widget.mapToGlobal(start);
    QTest::mousePress(&widget, button, Qt::NoModifier, start);
    QTest::mouseMove(&widget, widget.mapFromGlobal(startGlobal + delta / 2));
    QTest::mouseMove(&widget, widget.mapFromGlobal(startGlobal + delta));
    QTest::mouseRelease(&widget, button, Qt::NoModifier, widget.mapFromGlobal(startGlobal + delta));
}

} // namespace

TEST_F(ProgramFixture, FloatingWindowsOpenAtTheirPlacesWithoutDecoration) {
    const FloatingPlace places[] = {
        {"fMobProgressBar", &windows.fMobProgressBar, {498, 516, 236, 24}, Qt::white},
        {"fCharProgressBar", &windows.fCharProgressBar, {497, 593, 234, 25}, Qt::white},
        {"fButton",
         &windows.fButton,
         {588, 699, 87, 41},
         QApplication::palette().color(QPalette::Button)},
    };
    for (const FloatingPlace& place : places) {
        SCOPED_TRACE(place.name);
        EXPECT_TRUE(place.window->isVisible());
        EXPECT_EQ(place.window->geometry(), place.geometry);
        EXPECT_TRUE(place.window->windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_EQ(place.window->palette().color(QPalette::Window), place.background);
    }
    EXPECT_EQ(windows.fMobProgressBar.pbMobCast->geometry(), QRect(0, 0, 236, 24));
    EXPECT_EQ(windows.fCharProgressBar.pbCharCast->geometry(), QRect(0, 0, 234, 25));
}

TEST_F(ProgramFixture, FloatingWindowsRefuseToClose) {
    for (QWidget* window : std::initializer_list<QWidget*>{
             &windows.fMobProgressBar, &windows.fCharProgressBar, &windows.fButton}) {
        EXPECT_FALSE(window->close());
        EXPECT_TRUE(window->isVisible());
    }
}

TEST_F(ProgramFixture, BarsFollowTheirWindowsSize) {
    windows.fMobProgressBar.resize(300, 40);
    QApplication::processEvents();
    EXPECT_EQ(windows.fMobProgressBar.pbMobCast->geometry(), QRect(0, 0, 300, 40));
}

TEST_F(ProgramFixture, AnyMouseButtonOnABarDragsItsWindow) {
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(button);
        CastBarWidget& bar = *windows.fCharProgressBar.pbCharCast;
        const QPoint before = windows.fCharProgressBar.pos();
        DragFrom(bar, {100, 12}, {-20, 35}, button);
        EXPECT_EQ(windows.fCharProgressBar.pos(), before + QPoint(-20, 35));
    }
}

TEST_F(ProgramFixture, TheSizingFrameAlongABarsEdgesTakesTheLeftButtonOnly) {
    CastBarWidget& bar = *windows.fMobProgressBar.pbMobCast;
    const QPoint rightEdge(bar.width() - 2, bar.height() / 2);
    const QPoint before = windows.fMobProgressBar.pos();
    DragFrom(bar, rightEdge, {25, 0}, Qt::LeftButton);
    EXPECT_EQ(windows.fMobProgressBar.pos(), before) << "the frame resizes, it does not drag";

    DragFrom(bar, rightEdge, {25, 0}, Qt::RightButton);
    EXPECT_EQ(windows.fMobProgressBar.pos(), before + QPoint(25, 0));
}

TEST_F(ProgramFixture, FloatingWindowsStayOnTopOnlyWithoutAMessageBoxOfTheirOwn) {
    const auto onTop = [this] {
        for (const QWidget* window : {static_cast<QWidget*>(&windows.fMobProgressBar),
                                      static_cast<QWidget*>(&windows.fCharProgressBar),
                                      static_cast<QWidget*>(&windows.fButton)}) {
            if (!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
                return false;
            }
        }
        return true;
    };
    windows.fMain.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&windows.fMain));
    EXPECT_TRUE(QTest::qWaitFor(onTop, 2000)) << "on top while the program is active";

    QMessageBox box(QMessageBox::Information, QStringLiteral("?"), QStringLiteral("?"));
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !onTop(); }, 2000)) << "below the message box";

    box.close();
    windows.fMain.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor(onTop, 2000)) << "on top again";
}

TEST_F(ProgramFixture, FloatingWindowsComeBackWhereTheyWereAfterAMinimize) {
    // Qt may believe a window it has just shown is at 0,0 while the window manager put
    // it where it was asked to; a window the user never moved comes back to its place.
    windows.fMobProgressBar.windowHandle()->setPosition(0, 0);
    ASSERT_TRUE(QTest::qWaitFor([this] { return windows.fMobProgressBar.pos() == QPoint(); }));
    DragFrom(*windows.fCharProgressBar.pbCharCast, {100, 12}, {40, 40}, Qt::RightButton);
    const QPoint dragged = windows.fCharProgressBar.pos();

    windows.fMain.showMinimized();
    windows.fMain.showNormal();
    EXPECT_EQ(windows.fMobProgressBar.pos(), QPoint(498, 516));
    EXPECT_EQ(windows.fCharProgressBar.pos(), dragged);
    EXPECT_EQ(windows.fButton.pos(), QPoint(588, 699));
}
