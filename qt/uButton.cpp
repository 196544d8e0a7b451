// SPDX-License-Identifier: MIT
#include "qt/uButton.h"

#include "qt/CurePicture.h"
#include "qt/uMain.h"

#include <QApplication>
#include <QMouseEvent>

TfButton::TfButton(TfMain& main)
    : FloatingWindow({588, 699}, {104, 41}, QApplication::palette().color(QPalette::Button)),
      fMain_(main) {
    const QPixmap picture = CurePicture();
    sbCure = new BitmapButton(picture, GreyedPicture(picture), this);
    // Partly outside the window on purpose: its outer four pixels at the left and top
    // and its lowest two are cut off.
    sbCure->setGeometry(-4, -4, 47, 47);
    sbCure->setToolTip(QStringLiteral("Снять доты"));
    sbCure->setFocusPolicy(Qt::NoFocus);
    connect(sbCure, &BitmapButton::MouseDown, this, &TfButton::sbCureMouseDown);
    connect(sbCure, &BitmapButton::clicked, this, &TfButton::sbCureClick);
    FormCreate();
    show();
}

void TfButton::FormCreate() {
    resize(sbCure->width() + 40, height());
}

void TfButton::mousePressEvent(QMouseEvent* event) {
    // A disabled button passes its presses up to the window; they are still presses on
    // the button, not on the window's surface.
    if (sbCure->geometry().contains(event->position().toPoint())) {
        return;
    }
    FormMouseDown(*event);
}

void TfButton::FormMouseDown(const QMouseEvent& event) {
    DragWindow(*this, event);
}

void TfButton::sbCureMouseDown() {
    StartCure();
}

void TfButton::sbCureClick() {
    StartCure();
}

void TfButton::StartCure() {
    fMain_.Trainer().StartCure();
}
