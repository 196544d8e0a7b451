// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractButton>
#include <QPixmap>

// A push button in the classic look showing a picture instead of a caption: centred
// across the face and at the very top of it, moved one pixel right and down while the
// button is pressed, the greyed copy while it is disabled.
//
// pressed reports a press of any mouse button at the moment of the press. When the
// receiver disables the button there, the press ends with it, so no click follows.
// While disabled, the button passes the mouse's presses on to its window.
class BitmapButton : public QAbstractButton {
    Q_OBJECT

public:
    BitmapButton(QPixmap picture, QPixmap greyedPicture, QWidget* parent);

signals:
    void pressed(); // MouseDown

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    QPixmap greyedPicture_;
};
