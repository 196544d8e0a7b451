// SPDX-License-Identifier: MIT
#include "qt/platform/PlainWindowSystem.h"

#include <QWidget>
#include <QWindow>

bool PlainWindowSystem::StartMoveResize(QWindow& window, QPoint /*pressedAt*/, Qt::Edges edges) {
    // The compositor takes the pointer where it is now: the window lags the drag
    // distance behind it at the start, which is all Qt lets a program say.
    return edges == Qt::Edges() ? window.startSystemMove() : window.startSystemResize(edges);
}

bool PlainWindowSystem::StacksWindows(const QWindow& /*window*/) const {
    // A compositor always does; where no window manager runs on X11, Qt is on xcb and
    // the X11 window system answers.
    return true;
}

QRect PlainWindowSystem::FramedGeometry(const QWidget& window) const {
    // QWidget keeps the frame it learnt at the last move or resize, but the system may
    // frame the window without moving it; the native window knows.
    const QWindow* native = window.windowHandle();
    return native != nullptr ? native->frameGeometry() : window.frameGeometry();
}

void PlainWindowSystem::ForbidMaximizeAndFullScreen(QWindow& /*window*/) {
    // Qt's public API has no word for it beyond the flags the floating windows already
    // carry (a frameless tool window), and a Wayland client cannot say it at all.
}
