// SPDX-License-Identifier: MIT
#include "qt/CureButtonWindow.h"

#include "qt/BitmapButton.h"
#include "qt/CurePicture.h"
#include "trainer/Design.h"

#include <QApplication>
#include <QMouseEvent>

CureButtonWindow::CureButtonWindow(WindowSystem& windowSystem)
    : FloatingWindow(
          windowSystem, {trainer::design::kCureButtonPlace.X, trainer::design::kCureButtonPlace.Y},
          {trainer::design::kCureButtonSize.Width, trainer::design::kCureButtonSize.Height},
          QApplication::palette().color(QPalette::Button)) {
    const QPixmap picture = CurePicture();
    cureButton_ = new BitmapButton(picture, GreyedPicture(picture), &ClientArea());
    cureButton_->setObjectName(QStringLiteral("cureButton"));
    // Partly outside the window on purpose: its outer four pixels at the left and top
    // and its lowest two are cut off.
    cureButton_->setGeometry(-4, -4, 47, 47);
    cureButton_->setToolTip(QStringLiteral("Снять доты"));
    cureButton_->setFocusPolicy(Qt::NoFocus);
    connect(cureButton_, &BitmapButton::pressed, this, &CureButtonWindow::cureRequested);
    connect(cureButton_, &BitmapButton::clicked, this, &CureButtonWindow::cureRequested);
    // What lies right of the button is the handle for dragging the window.
    resize(cureButton_->width() + 40, height());
}

void CureButtonWindow::SetCureEnabled(bool enabled) {
    cureButton_->setEnabled(enabled);
}

QRect CureButtonWindow::DragHandle() const {
    const int left = cureButton_->mapTo(this, QPoint(cureButton_->width(), 0)).x();
    return {left, kFrameWidth, width() - kFrameWidth - left, height() - 2 * kFrameWidth};
}

void CureButtonWindow::mousePressEvent(QMouseEvent* event) {
    // Presses on the window's surface beside the button, and those on the button while
    // it is locked: a disabled button passes its presses on to the window.
    DragWindow(*this, *event);
}
