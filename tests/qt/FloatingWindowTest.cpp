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

using FloatingWindows = ProgramFixture;

TEST_F(FloatingWindows, OpenAtTheirPlacesWithoutDecoration) {
    const FloatingPlace places[] = {
        {"fMobProgressBar", &program.MobBar(), {498, 516, 236, 24}, Qt::white},
        {"fCharProgressBar", &program.CharBar(), {497, 593, 234, 25}, Qt::white},
        {"cureWindow",
         &program.CureButton(),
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
    EXPECT_EQ(controls.mobBar.geometry(), QRect(0, 0, 236, 24));
    EXPECT_EQ(controls.charBar.geometry(), QRect(0, 0, 234, 25));
}

TEST_F(FloatingWindows, RefuseToClose) {
    for (QWidget* window : std::initializer_list<QWidget*>{&program.MobBar(), &program.CharBar(),
                                                           &program.CureButton()}) {
        EXPECT_FALSE(window->close());
        EXPECT_TRUE(window->isVisible());
    }
}

TEST_F(FloatingWindows, BarsFollowTheirWindowsSize) {
    program.MobBar().resize(300, 40);
    QApplication::processEvents();
    EXPECT_EQ(controls.mobBar.geometry(), QRect(0, 0, 300, 40));
}

TEST_F(FloatingWindows, AnyMouseButtonOnABarDragsItsWindow) {
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(button);
        CastBarWidget& bar = controls.charBar;
        const QPoint before = program.CharBar().pos();
        DragFrom(bar, {100, 12}, {-20, 35}, button);
        EXPECT_EQ(program.CharBar().pos(), before + QPoint(-20, 35));
    }
}

TEST_F(FloatingWindows, TheSizingFrameAlongABarsEdgesTakesTheLeftButtonOnly) {
    CastBarWidget& bar = controls.mobBar;
    const QPoint rightEdge(bar.width() - 2, bar.height() / 2);
    const QPoint before = program.MobBar().pos();
    DragFrom(bar, rightEdge, {25, 0}, Qt::LeftButton);
    EXPECT_EQ(program.MobBar().pos(), before) << "the frame resizes, it does not drag";

    DragFrom(bar, rightEdge, {25, 0}, Qt::RightButton);
    EXPECT_EQ(program.MobBar().pos(), before + QPoint(25, 0));
}

TEST_F(FloatingWindows, StayOnTopOnlyWithoutAMessageBoxOfTheirOwn) {
    const auto onTop = [this] {
        for (const QWidget* window :
             {static_cast<QWidget*>(&program.MobBar()), static_cast<QWidget*>(&program.CharBar()),
              static_cast<QWidget*>(&program.CureButton())}) {
            if (!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
                return false;
            }
        }
        return true;
    };
    program.Main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program.Main()));
    EXPECT_TRUE(QTest::qWaitFor(onTop, 2000)) << "on top while the program is active";

    QMessageBox box(QMessageBox::Information, QStringLiteral("?"), QStringLiteral("?"));
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !onTop(); }, 2000)) << "below the message box";

    box.close();
    program.Main().activateWindow();
    EXPECT_TRUE(QTest::qWaitFor(onTop, 2000)) << "on top again";
}

TEST_F(FloatingWindows, ComeBackWhereTheyWereAfterAMinimize) {
    // Qt may believe a window it has just shown is at 0,0 while the window manager put
    // it where it was asked to; a window the user never moved comes back to its place.
    program.MobBar().windowHandle()->setPosition(0, 0);
    ASSERT_TRUE(QTest::qWaitFor([this] { return program.MobBar().pos() == QPoint(); }));
    DragFrom(controls.charBar, {100, 12}, {40, 40}, Qt::RightButton);
    const QPoint dragged = program.CharBar().pos();

    program.Main().showMinimized();
    program.Main().showNormal();
    EXPECT_EQ(program.MobBar().pos(), QPoint(498, 516));
    EXPECT_EQ(program.CharBar().pos(), dragged);
    EXPECT_EQ(program.CureButton().pos(), QPoint(588, 699));
}
