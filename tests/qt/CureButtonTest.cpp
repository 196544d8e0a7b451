// SPDX-License-Identifier: MIT
#include "ProgramFixture.h"
#include "trainer/text/Texts.h"

#include <QImage>
#include <QSignalSpy>

namespace {

// The global position of a point of a widget, as the pointer would be there.
QPoint Global(const QWidget& widget, QPoint local) {
    return widget.mapToGlobal(local);
}

// Presses `button` at `start` on `widget`, moves the pointer by `delta`, and releases.
void Drag(QWidget& widget, QPoint start, QPoint delta, Qt::MouseButton button) {
    // Kept in global coordinates from before the press: once the window follows the pointer, the
    // same local point lies elsewhere on the screen.
    const QPoint startGlobal = Global(widget, start);
    QTest::mousePress(&widget, button, Qt::NoModifier, start);
    for (int step = 1; step <= 4; ++step) {
        // Multiplied before the division, so the last step lands exactly on the full delta. For
        // {30, 12} the offsets are {8, 3}, {15, 6}, {23, 9} and {30, 12}, as QPoint rounds its
        // quotients.
        const QPoint pointer = startGlobal + delta * step / 4;
        // Mapped back anew at each step, because the widget may have moved with its window since
        // the step before.
        QTest::mouseMove(&widget, widget.mapFromGlobal(pointer));
    }
    QTest::mouseRelease(&widget, button, Qt::NoModifier, widget.mapFromGlobal(startGlobal + delta));
}

// The first column of a row that holds the picture's red cross.
int FirstRedColumn(const QImage& image, int row) {
    // Scans from the left and gives -1 for a row without red, which the greyed picture relies on.
    // The thresholds let shades of red through as well as the pure colour.
    for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, row);
        if (c.red() > 180 && c.green() < 80 && c.blue() < 80) {
            return x;
        }
    }
    return -1;
}

} // namespace

using CureButton = ProgramFixture;

TEST_F(CureButton, APressOfAnyMouseButtonStartsExactlyOneCure) {
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(button);
        // Each mouse button gets a program of its own, since the cure started by one press leaves
        // its button locked for the next.
        Program fresh;
        fresh.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh.CureButton()));
        BitmapButton& cure = ProgramControls(fresh).cureButton;
        QSignalSpy presses(&cure, &BitmapButton::pressed);
        QSignalSpy clicks(&cure, &BitmapButton::clicked);
        // Taken before the press, to show at the end that the window stayed where it was.
        const QPoint windowPlace = fresh.CureButton().pos();

        QTest::mousePress(&cure, button, Qt::NoModifier, {24, 20});
        EXPECT_EQ(fresh.CharBar().Bar().Text(), std::string(trainer::texts::kCureSpell))
            << "the cure starts at the press";
        EXPECT_FALSE(cure.isEnabled());
        EXPECT_FALSE(cure.isDown()) << "the locked button does not stay pressed";
        QTest::mouseRelease(&cure, button, Qt::NoModifier, {24, 20});

        EXPECT_EQ(presses.count(), 1);
        // The button is disabled during the press, so the release finds it no longer down and
        // makes no click.
        EXPECT_EQ(clicks.count(), 0) << "the press is not followed by a click";
        EXPECT_EQ(fresh.CureButton().pos(), windowPlace) << "a press on the button does not drag";
    }
}

TEST_F(CureButton, LooksAsDesigned) {
    const CureButtonWindow& cureWindow = program.CureButton();
    // The width is the whole window's, the height the client area's inside the frame.
    EXPECT_EQ(cureWindow.geometry(), QRect(588, 699, 87, 41 + 2 * FloatingWindow::kFrameWidth));
    // 47 for the button and 40 beside it make the 87 above.
    EXPECT_EQ(cureWindow.width(), controls.cureButton.width() + 40);
    EXPECT_EQ(controls.cureButton.geometry(), QRect(-4, -4, 47, 47));
    // The handle starts at x = 47 and ends at 47 + 36 = 83, which leaves 4 pixels to the window's
    // right edge at 87, as many as lie above it.
    EXPECT_EQ(cureWindow.DragHandle(), QRect(47, 4, 36, 41))
        << "the surface right of the button, inside the sizing frame";
    EXPECT_EQ(controls.cureButton.toolTip(), QStringLiteral("Снять доты"));
    EXPECT_EQ(controls.cureButton.focusPolicy(), Qt::NoFocus) << "not a tab stop";
    EXPECT_TRUE(controls.cureButton.text().isEmpty()) << "no caption";
}

TEST_F(CureButton, PictureIsGreyedWhileLockedAndShiftsWhilePressed) {
    BitmapButton& button = controls.cureButton;
    const int crossRow = 22; // through the cross's horizontal bar
    const int enabled = FirstRedColumn(button.grab().toImage(), crossRow);
    // Rules out -1, the answer for no red at all; otherwise the comparison with the column plus
    // one below would mean nothing.
    ASSERT_GT(enabled, 0);

    button.setDown(true);
    // Pressed, the picture moves one pixel right and one down, so the same part of the cross is
    // sought one row lower.
    EXPECT_EQ(FirstRedColumn(button.grab().toImage(), crossRow + 1), enabled + 1);
    button.setDown(false);

    button.setEnabled(false);
    EXPECT_EQ(FirstRedColumn(button.grab().toImage(), crossRow), -1) << "no colour while greyed";
}

TEST_F(CureButton, APressBesideItOrOnItWhileLockedDragsTheWindow) {
    CureButtonWindow& cureWindow = program.CureButton();
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        SCOPED_TRACE(button);
        const QPoint before = cureWindow.pos();
        // {65, 20} lies in the drag handle, whose columns run from 47 to 82 and rows from 4 to 44.
        Drag(cureWindow, {65, 20}, {30, 12}, button);
        EXPECT_EQ(cureWindow.pos(), before + QPoint(30, 12));
    }
    EXPECT_TRUE(controls.cureButton.isEnabled()) << "dragging started no cure";

    // Starts a cure to lock the button. The drags below start on the button itself and need it to
    // stay locked through both rounds.
    QTest::mouseClick(&controls.cureButton, Qt::LeftButton);
    ASSERT_FALSE(controls.cureButton.isEnabled());
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        SCOPED_TRACE(button);
        const QPoint before = cureWindow.pos();
        Drag(controls.cureButton, {24, 22}, {30, 12}, button);
        EXPECT_EQ(cureWindow.pos(), before + QPoint(30, 12)) << "the locked button drags";
    }
}
