// SPDX-License-Identifier: MIT
#include "qt/BitmapButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// The classic button's bevel; the face begins inside it.
constexpr int kBevelWidth = 2;

} // namespace

BitmapButton::BitmapButton(QPixmap picture, QPixmap greyedPicture, QWidget* parent)
    : QAbstractButton(parent), picture_(std::move(picture)),
      greyedPicture_(std::move(greyedPicture)) {}

void BitmapButton::mousePressEvent(QMouseEvent* event) {
    emit pressed();
    // A button disabled by the receiver must not go down: it would stay drawn pressed,
    // since a disabled widget gets no release.
    if (isEnabled()) {
        QAbstractButton::mousePressEvent(event);
    }
    // Every press is the button's, whichever mouse button: none goes on to the window.
    event->accept();
}

bool BitmapButton::event(QEvent* event) {
    // A disabled QAbstractButton keeps the mouse's events to itself; this one passes
    // them on to its window, as any other disabled control does.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        if (!isEnabled()) {
            return QWidget::event(event);
        }
        break;
    default:
        break;
    }
    return QAbstractButton::event(event);
}

void BitmapButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionButton bevel;
    bevel.initFrom(this);
    bevel.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawControl(QStyle::CE_PushButtonBevel, &bevel, &painter, this);

    const QPixmap& shown = isEnabled() ? picture_ : greyedPicture_;
    QPoint topLeft((width() - shown.width()) / 2, kBevelWidth);
    if (isDown()) {
        topLeft += QPoint(1, 1);
    }
    painter.drawPixmap(topLeft, shown);
}
