// SPDX-License-Identifier: MIT
#include "ProgramFixture.h"
#include "trainer/Texts.h"

#include <QImage>
#include <QSignalSpy>

namespace {

// The global position of a point of a widget, as the pointer would be there.
QPoint Global(const QWidget& widget, QPoint local) {
    return widget.mapToGlobal(local);
}

// Presses `button` at `start` on `widget`, moves the pointer by `delta`, and releases.
void Drag(QWidget& widget, QPoint start, QPoint delta, Qt::MouseButton button) {
    const QPoint startGlobal = Global(widget, start);
    QTest::mousePress(&widget, button, Qt::NoModifier, start);
    for (int step = 1; step <= 4; ++step) {
        const QPoint pointer = startGlobal + delta * step / 4;
        QTest::mouseMove(&widget, widget.mapFromGlobal(pointer));
    }
    QTest::mouseRelease(&widget, button, Qt::NoModifier, widget.mapFromGlobal(startGlobal + delta));
}

// The first column of a row that holds the picture's red cross.
int FirstRedColumn(const QImage& image, int row) {
    for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, row);
        if (c.red() > 180 && c.green() < 80 && c.blue() < 80) {
            return x;
        }
    }
    return -1;
}

} // namespace

TEST(CureButton, APressOfAnyMouseButtonStartsExactlyOneCure) {
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(button);
        ProgramWindows windows;
        windows.fMain.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&windows.fButton));
        BitmapButton& sbCure = *windows.fButton.sbCure;
        QSignalSpy presses(&sbCure, &BitmapButton::MouseDown);
        QSignalSpy clicks(&sbCure, &BitmapButton::clicked);
        const QPoint windowPlace = windows.fButton.pos();

        QTest::mousePress(&sbCure, button, Qt::NoModifier, {24, 20});
        EXPECT_EQ(windows.fCharProgressBar.pbCharCast->Model().Text(),
                  std::string(trainer::texts::kCureSpell))
            << "the cure starts at the press";
        EXPECT_FALSE(sbCure.isEnabled());
        EXPECT_FALSE(sbCure.isDown()) << "the locked button does not stay pressed";
        QTest::mouseRelease(&sbCure, button, Qt::NoModifier, {24, 20});

        EXPECT_EQ(presses.count(), 1);
        EXPECT_EQ(clicks.count(), 0) << "the press is not followed by a click";
        EXPECT_EQ(windows.fButton.pos(), windowPlace) << "a press on the button does not drag";
    }
}

TEST_F(ProgramFixture, CureButtonLooksAsDesigned) {
    const TfButton& fButton = windows.fButton;
    EXPECT_EQ(fButton.geometry(), QRect(588, 699, 87, 41));
    EXPECT_EQ(fButton.width(), fButton.sbCure->width() + 40);
    EXPECT_EQ(fButton.sbCure->geometry(), QRect(-4, -4, 47, 47));
    EXPECT_EQ(fButton.sbCure->toolTip(), QStringLiteral("Снять доты"));
    EXPECT_EQ(fButton.sbCure->focusPolicy(), Qt::NoFocus) << "not a tab stop";
    EXPECT_TRUE(fButton.sbCure->text().isEmpty()) << "no caption";
}

TEST_F(ProgramFixture, CurePictureIsGreyedWhileLockedAndShiftsWhilePressed) {
    BitmapButton& sbCure = *windows.fButton.sbCure;
    const int crossRow = 22; // through the cross's horizontal bar
    const int enabled = FirstRedColumn(sbCure.grab().toImage(), crossRow);
    ASSERT_GT(enabled, 0);

    sbCure.setDown(true);
    EXPECT_EQ(FirstRedColumn(sbCure.grab().toImage(), crossRow + 1), enabled + 1);
    sbCure.setDown(false);

    sbCure.setEnabled(false);
    EXPECT_EQ(FirstRedColumn(sbCure.grab().toImage(), crossRow), -1) << "no colour while greyed";
}

TEST_F(ProgramFixture, ThePressBesideTheCureButtonDragsTheWindow) {
    TfButton& fButton = windows.fButton;
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        SCOPED_TRACE(button);
        const QPoint before = fButton.pos();
        Drag(fButton, {65, 20}, {30, 12}, button);
        EXPECT_EQ(fButton.pos(), before + QPoint(30, 12));
    }
    EXPECT_TRUE(fButton.sbCure->isEnabled()) << "dragging started no cure";

    QTest::mouseClick(fButton.sbCure, Qt::LeftButton);
    ASSERT_FALSE(fButton.sbCure->isEnabled());
    const QPoint before = fButton.pos();
    Drag(fButton, {20, 18}, {30, 12}, Qt::LeftButton);
    EXPECT_EQ(fButton.pos(), before) << "a press on the locked button is no drag either";
}
