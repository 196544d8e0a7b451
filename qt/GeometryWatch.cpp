// SPDX-License-Identifier: MIT
#include "qt/GeometryWatch.h"

#include <QEvent>
#include <QWidget>

// Sits as an event filter on the watched windows and turns their move and resize events into
// changed().
void GeometryWatch::Watch(QWidget& window) {
    window.installEventFilter(this);
}

bool GeometryWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        emit changed();
    }
    return QObject::eventFilter(watched, event);
}
