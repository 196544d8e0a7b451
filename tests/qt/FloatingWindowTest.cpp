// SPDX-License-Identifier: MIT
#include "ProgramFixture.h"

#include <QApplication>
#include <QMessageBox>
#include <QWindow>
#include <functional>

namespace {

// Exercises the two bar windows and the cure button's window through the widgets that the fixture
// opens: their places and flags, refusal to close, resizing, dragging, stacking against a message
// box, and return after the main window was minimized. The mouse tests go through DragFrom, which
// turns a start point and an offset into a press, two moves and a release. They read the geometry
// afresh before each gesture, so several drags can follow one another without the window being put
// back.
struct FloatingPlace {
    const char* name;
    QWidget* window;
    QRect geometry;
    QColor background;
};

// The targets are fixed in screen coordinates at the press and mapped back into the widget before
// each step, because the window may move under the pointer. For a delta of (40, 40), the first
// move goes to (20, 20) from the start on screen, wherever the widget is by then.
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
    // A window's place is its outer corner; its client area lies inside the sizing frame.
    constexpr int frame = FloatingWindow::kFrameWidth;
    // Each rectangle pairs the outer corner with the client size. The cure button's 87 is its
    // outer width, so both frames are taken off here and added again in the check.
    const FloatingPlace places[] = {
        {"fMobProgressBar", &program.MobBar(), {498, 516, 236, 24}, Qt::white},
        {"fCharProgressBar", &program.CharBar(), {497, 593, 234, 25}, Qt::white},
        {"cureWindow",
         &program.CureButton(),
         {588, 699, 87 - 2 * frame, 41},
         QApplication::palette().color(QPalette::Button)},
    };
    for (const FloatingPlace& place : places) {
        SCOPED_TRACE(place.name);
        EXPECT_TRUE(place.window->isVisible());
        // Only the right and bottom edges move, so the corner stays and a client of 236 by 24
        // grows by two frame widths each way.
        EXPECT_EQ(place.window->geometry(), place.geometry.adjusted(0, 0, 2 * frame, 2 * frame));
        EXPECT_EQ(place.window->findChild<QWidget*>(QStringLiteral("clientArea"))->geometry(),
                  QRect(QPoint(frame, frame), place.geometry.size()))
            << "the client area";
        EXPECT_TRUE(place.window->windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_EQ(place.window->palette().color(QPalette::Window), place.background);
    }
    EXPECT_EQ(controls.mobBar.geometry(), QRect(0, 0, 236, 24));
    EXPECT_EQ(controls.charBar.geometry(), QRect(0, 0, 234, 25));
}

TEST_F(FloatingWindows, RefuseToClose) {
    // The element type is spelt out, as bare braces would need three pointers of one same type.
    for (QWidget* window : std::initializer_list<QWidget*>{&program.MobBar(), &program.CharBar(),
                                                           &program.CureButton()}) {
        EXPECT_FALSE(window->close());
        EXPECT_TRUE(window->isVisible());
    }
}

TEST_F(FloatingWindows, BarsFollowTheirWindowsSize) {
    constexpr int frame = FloatingWindow::kFrameWidth;
    // This is the outer size, so the bar gets 300 and 40 less two frame widths each.
    program.MobBar().resize(300, 40);
    QApplication::processEvents();
    EXPECT_EQ(controls.mobBar.geometry(), QRect(0, 0, 300 - 2 * frame, 40 - 2 * frame));
}

TEST_F(FloatingWindows, AnyMouseButtonOnABarDragsItsWindowFromAnyPointOfIt) {
    CastBarWidget& bar = controls.charBar;
    // One point in the body and three within two pixels of an edge, where a drag is most easily
    // mistaken for a resize.
    const QPoint points[] = {{100, 12}, {100, 1}, {1, 12}, {bar.width() - 2, bar.height() - 2}};
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        for (const QPoint point : points) {
            SCOPED_TRACE(testing::Message()
                         << "button " << button << " at " << point.x() << "," << point.y());
            // Read for each drag, since the moves add up: twelve of them take the window (-240,
            // 420) away from its start.
            const QPoint before = program.CharBar().pos();
            DragFrom(bar, point, {-20, 35}, button);
            EXPECT_EQ(program.CharBar().pos(), before + QPoint(-20, 35));
        }
    }
}

TEST_F(FloatingWindows, AClickOrAShakeShorterThanTheDragDistanceMovesNothing) {
    MobBarWindow& window = program.MobBar();
    const int shortOfIt = QApplication::startDragDistance() - 1;
    // At x = 1 the second point lies on the sizing frame, so the threshold is tried for a resize
    // as well as for a drag.
    const struct {
        const char* name;
        QWidget* area;
        QPoint point;
    } places[] = {{"on the bar", &controls.mobBar, {50, 10}}, {"on the frame", &window, {1, 10}}};
    for (const auto& place : places) {
        SCOPED_TRACE(place.name);
        const QRect before = window.geometry();
        QTest::mouseClick(place.area, Qt::LeftButton, Qt::NoModifier, place.point);
        DragFrom(*place.area, place.point, {shortOfIt, 0}, Qt::LeftButton);
        DragFrom(*place.area, place.point, {0, -shortOfIt}, Qt::RightButton);
        EXPECT_EQ(window.geometry(), before);
    }
}

// Without a window manager to run it, the window resizes itself.
TEST_F(FloatingWindows, TheLeftButtonOnTheFrameResizesOtherButtonsDrag) {
    MobBarWindow& window = program.MobBar();
    // Worked out when used: the first case widens the window by 25, and a stored point would no
    // longer lie on the right edge.
    const auto right = [&window] { return QPoint(window.width() - 2, window.height() / 2); };
    const auto topLeft = [] { return QPoint(1, 1); };
    struct Case {
        const char* name;
        std::function<QPoint()> point;
        Qt::MouseButton button;
        QPoint delta;
        QMargins change; // of the window's edges, outwards
    };
    // The margins run left, top, right, bottom. Pulling the top-left corner by (-10, 12) takes the
    // left edge out by 10 and the top edge in by 12. A drag by (25, 7) shifts opposite edges by
    // opposite amounts, so the size stays.
    const Case cases[] = {
        {"left button on the right edge", right, Qt::LeftButton, {25, 7}, {0, 0, 25, 0}},
        {"left button on the top-left corner", topLeft, Qt::LeftButton, {-10, 12}, {10, -12, 0, 0}},
        {"right button on the right edge drags", right, Qt::RightButton, {25, 7}, {-25, -7, 25, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect before = window.geometry();
        DragFrom(window, c.point(), c.delta, c.button);
        EXPECT_EQ(window.geometry(), before.marginsAdded(c.change));
    }
    const QRect before = window.geometry();
    // The pull goes far past the smallest width: the right edge must stop there and the left one
    // must not be pushed along.
    DragFrom(window, right(), {-1000, 0}, Qt::LeftButton);
    EXPECT_EQ(window.geometry(),
              QRect(before.topLeft(), QSize(window.minimumWidth(), before.height())))
        << "no narrower than the frame";
}

// A window manager may iconify a floating window on its own (from its window menu);
// restoring the program shows it again all the same.
TEST_F(FloatingWindows, ComeBackWithTheMainWindowWhateverHidThem) {
    program.CharBar().showMinimized();
    ASSERT_TRUE(program.CharBar().isMinimized());

    // The bar is already iconified by now, so the restore has to clear that state as well as show
    // the window.
    program.Main().showMinimized();
    program.Main().showNormal();
    EXPECT_TRUE(program.CharBar().isVisible());
    EXPECT_FALSE(program.CharBar().isMinimized());
}

TEST_F(FloatingWindows, StayOnTopOnlyWithoutAMessageBoxOfTheirOwn) {
    // True only when all three windows carry the flag.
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
    // Waits until Qt itself reports 0,0; otherwise the restore would have no wrong place to
    // correct.
    ASSERT_TRUE(QTest::qWaitFor([this] { return program.MobBar().pos() == QPoint(); }));
    // This bar is moved by the user, from 497,593 to 537,633, so it has to come back there and not
    // to its first place.
    DragFrom(controls.charBar, {100, 12}, {40, 40}, Qt::RightButton);
    const QPoint dragged = program.CharBar().pos();

    program.Main().showMinimized();
    program.Main().showNormal();
    EXPECT_EQ(program.MobBar().pos(), QPoint(498, 516));
    EXPECT_EQ(program.CharBar().pos(), dragged);
    EXPECT_EQ(program.CureButton().pos(), QPoint(588, 699));
}
