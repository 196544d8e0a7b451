// SPDX-License-Identifier: MIT
#include "qt/SpinButton.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace {

// A solid triangle pointing along `arrow` with its tip at `tip`, `size` pixels from tip
// to base, drawn pixel row by pixel row: the classic small arrow, crisp at a few pixels.
void DrawArrow(QPainter& painter, Qt::ArrowType arrow, QPoint tip, int size, const QColor& colour) {
    for (int k = 0; k <= size; ++k) {
        switch (arrow) {
        case Qt::UpArrow:
            painter.fillRect(tip.x() - k, tip.y() + k, 2 * k + 1, 1, colour);
            break;
        case Qt::DownArrow:
            painter.fillRect(tip.x() - k, tip.y() - k, 2 * k + 1, 1, colour);
            break;
        case Qt::LeftArrow:
            painter.fillRect(tip.x() + k, tip.y() - k, 1, 2 * k + 1, colour);
            break;
        default:
            painter.fillRect(tip.x() - k, tip.y() - k, 1, 2 * k + 1, colour);
            break;
        }
    }
}

} // namespace

SpinButton::SpinButton(Qt::ArrowType arrow, int arrowCount, QWidget* parent)
    : QAbstractButton(parent), arrow_(arrow), arrowCount_(arrowCount) {
    setFocusPolicy(Qt::NoFocus);
    setAutoRepeat(true);
    setAutoRepeatDelay(kRepeatDelayMs);
    setAutoRepeatInterval(kRepeatIntervalMs);
}

void SpinButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionButton bevel;
    bevel.initFrom(this);
    bevel.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &bevel, &painter, this);

    // Like a pressed button's face, the arrows move one pixel right and down while the
    // button is held.
    QPoint centre = rect().center();
    if (isDown()) {
        centre += QPoint(1, 1);
    }
    const QColor colour =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    if (arrow_ == Qt::UpArrow || arrow_ == Qt::DownArrow) {
        const int size = std::clamp((height() - 4) / 2, 1, 3);
        const int tipY = arrow_ == Qt::UpArrow ? centre.y() - size / 2 : centre.y() + size / 2;
        DrawArrow(painter, arrow_, {centre.x(), tipY}, size, colour);
        return;
    }
    // Fast buttons: arrows side by side, pointing the way they step.
    const int size = 3;
    const int groupWidth = arrowCount_ * (size + 1) - 1;
    const int groupLeft = centre.x() - groupWidth / 2;
    for (int i = 0; i < arrowCount_; ++i) {
        const int left = groupLeft + i * (size + 1);
        const int tipX = arrow_ == Qt::LeftArrow ? left : left + size;
        DrawArrow(painter, arrow_, {tipX, centre.y()}, size, colour);
    }
}
