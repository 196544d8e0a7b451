// SPDX-License-Identifier: MIT
#pragma once

#include "qt/platform/WindowSystem.h"

#include <QPointer>
#include <QTimer>
#include <optional>
#include <xcb/xcb.h>

// The window system as an X11 window manager tells of it, asked through Qt's own
// connection to the X server: the manager's own moves and resizes (_NET_WM_MOVERESIZE)
// where one runs, its frame and where it really put a window, and the toolbar type
// that keeps it from offering a maximize. The atoms it needs are looked up once, as it
// is made.
class X11WindowSystem final : public WindowSystem {
public:
    // `connection` must outlive the window system.
    explicit X11WindowSystem(xcb_connection_t& connection);

    // A killed manager leaves its claim on the root window (_NET_SUPPORTING_WM_CHECK,
    // _NET_SUPPORTED), which Qt goes on trusting, but not the window that claim names:
    // then no manager runs, and this is false. The manager hears where the button went
    // down (Qt's startSystemMove would say where the pointer is now), so a window the
    // pointer has already moved away from catches up with it at the first step.
    bool StartMoveResize(QWindow& window, QPoint pressedAt, Qt::Edges edges) override;
    bool StacksWindows(const QWindow& window) const override;
    // Where the client area is, as the X server has it: Qt's idea of it can be stale
    // after the manager placed or framed the window without telling.
    QRect FramedGeometry(const QWidget& window) const override;
    // A toolbar (a utility window for managers that know no toolbars), whose Motif hints
    // offer moving, resizing, minimizing and closing only.
    void ForbidMaximizeAndFullScreen(QWindow& window) override;

private:
    struct Atoms {
        xcb_atom_t supportingWmCheck;
        xcb_atom_t supported;
        xcb_atom_t moveResize;
        xcb_atom_t windowType;
        xcb_atom_t toolbarType;
        xcb_atom_t utilityType;
        xcb_atom_t motifHints;
    };
    static Atoms InternAtoms(xcb_connection_t& connection);

    std::optional<xcb_window_t> RootOf(const QWindow& window) const;
    std::optional<xcb_window_t> WindowProperty(xcb_window_t holder, xcb_atom_t property) const;
    bool WindowManagerRuns(xcb_window_t root) const;
    bool Supports(xcb_window_t root, xcb_atom_t feature) const;
    std::optional<QPoint> ClientOrigin(const QWindow& window) const;
    bool LeftButtonHeld(const QWindow& window) const;
    void SendMoveResize(xcb_window_t root, const QWindow& window, std::uint32_t x, std::uint32_t y,
                        std::uint32_t direction);
    void CancelLateMoveResize();

    xcb_connection_t& connection_;
    const Atoms atoms_;
    // While the manager moves or resizes a window: its button must still be held, or
    // the manager would go on with no button to end it.
    QTimer buttonWatch_;
    QPointer<QWindow> movedWindow_;
};
