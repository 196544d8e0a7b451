// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>
#include <memory>

class QWidget;
class QWindow;

// What the floating windows need of the windowing system beyond what Qt's widgets do
// for them. An X11 window manager is asked directly (X11WindowSystem); every other
// platform gets what Qt's public API offers (PlainWindowSystem).
class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    // Hands a move (no edges) or a resize by `edges` of `window` to the window manager
    // or compositor, held by the left button that went down at `pressedAt` (global
    // coordinates); it ends when that button comes up. False when the system will not
    // take it: the window then follows the pointer itself.
    virtual bool StartMoveResize(QWindow& window, QPoint pressedAt, Qt::Edges edges) = 0;

    // Whether anything stacks the windows: without it, nothing but the program itself
    // raises a window, and the window mapped last lies on top.
    virtual bool StacksWindows(const QWindow& window) const = 0;

    // A top-level window's outer rectangle on the screens, the system's frame included.
    virtual QRect FramedGeometry(const QWidget& window) const = 0;

    // Asks the system to offer no maximize and no full-screen for `window`: maximized,
    // a bar would be a screen-sized sheet over the main window. Called for each native
    // window Qt makes for it, before it is shown, and again after each change of its
    // flags.
    virtual void ForbidMaximizeAndFullScreen(QWindow& window) = 0;
};

// The window system for the platform Qt runs on: chosen once, by the program's
// composition root, after the application object is made.
std::unique_ptr<WindowSystem> ChooseWindowSystem();
