// SPDX-License-Identifier: MIT
#pragma once

#include "qt/platform/WindowSystem.h"

// The window system as Qt's public API tells of it: Wayland, and any platform without
// a window manager of its own to ask (the offscreen one of the widget tests).
class PlainWindowSystem final : public WindowSystem {
public:
    bool StartMoveResize(QWindow& window, QPoint pressedAt, Qt::Edges edges) override;
    bool StacksWindows(const QWindow& window) const override;
    QRect FramedGeometry(const QWidget& window) const override;
    void ForbidMaximizeAndFullScreen(QWindow& window) override;
};
