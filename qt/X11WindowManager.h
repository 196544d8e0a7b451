// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <optional>

class QWindow;

// What the floating windows ask of an X11 window manager beyond what Qt asks. On any
// other platform (the offscreen one of the widget tests) each call does nothing and
// answers as a running window manager would.
namespace x11 {

// Hands a move (no edges) or a resize by `edges` of `window` to the window manager,
// held by the left button, as if it had gone down at `pressedAt` (native pixels):
// a window that the pointer has already moved away from catches up with it at the
// manager's first step. False when no window manager runs that moves windows for
// their programs (_NET_WM_MOVERESIZE). A killed manager leaves its claim on the root
// window (_NET_SUPPORTING_WM_CHECK, _NET_SUPPORTED), which Qt goes on trusting, but
// not the window that claim names.
bool StartMoveResize(const QWindow& window, QPoint pressedAt, Qt::Edges edges);

// Whether a window manager runs that stacks the windows: without one, nothing but the
// program itself raises a window, and the window mapped last lies on top.
bool StacksWindows(const QWindow& window);

// Where the top-left corner of `window`'s client area is on the screen (native
// pixels), as the X server has it: Qt's idea of it can be stale after the window
// manager placed or framed the window without telling. Nothing while the window is
// not on the screen (a manager may park an iconified window anywhere), nor on other
// platforms.
std::optional<QPoint> ClientOrigin(const QWindow& window);

// Whether the left mouse button is held down at this moment.
bool LeftButtonHeld(const QWindow& window);

// Ends a move or resize of `window` that the window manager runs, putting the window
// back where it began (_NET_WM_MOVERESIZE_CANCEL). Nothing happens when it runs none.
void CancelMoveResize(const QWindow& window);

// Asks the window manager to offer no maximize and no full-screen for `window`: it is
// a toolbar (a utility window for managers that know no toolbars), and its Motif hints
// offer moving, resizing, minimizing and closing only. Managers read the type when
// they take the window on, so this comes before it is first shown; and Qt writes both
// anew whenever the window's flags change, so it comes again after each change.
void ForbidMaximizeAndFullScreen(QWindow& window);

} // namespace x11
