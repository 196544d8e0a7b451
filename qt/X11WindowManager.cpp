// SPDX-License-Identifier: MIT
#include "qt/X11WindowManager.h"

#include "qt/X11Connection.h"

#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

namespace x11 {

namespace {

// _NET_WM_MOVERESIZE's directions: the eight edges and corners clockwise from the
// top-left, a move, and the end of a move or resize in progress.
constexpr std::uint32_t kMoveResizeMove = 8;
constexpr std::uint32_t kMoveResizeCancel = 11;
// The request comes from an ordinary program, not a pager.
constexpr std::uint32_t kSourceApplication = 1;

// The Motif hints as window managers read them: which functions to offer.
constexpr std::uint32_t kMotifFunctionsAndDecorations = 1 | 2;
constexpr std::uint32_t kMotifResize = 2;
constexpr std::uint32_t kMotifMove = 4;
constexpr std::uint32_t kMotifMinimize = 8;
constexpr std::uint32_t kMotifClose = 32;

// The toolbar among the types Qt's X11 platform plugin reads from the property
// "_q_xcb_wm_window_type" of a window it makes.
constexpr int kQtToolbarType = 0x8;

xcb_window_t WindowId(const QWindow& window) {
    return static_cast<xcb_window_t>(window.winId());
}

// An error comes back with its reply here, rather than going to Qt as an event it
// would print.
template <typename T> Reply<T> Checked(T* reply, xcb_generic_error_t* error) {
    std::free(error);
    return Reply<T>(reply);
}

std::optional<xcb_window_t> RootOf(xcb_connection_t* connection, const QWindow& window) {
    xcb_generic_error_t* error = nullptr;
    const auto geometry = Checked(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, WindowId(window)), &error),
        error);
    return geometry ? std::optional(geometry->root) : std::nullopt;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    xcb_generic_error_t* error = nullptr;
    const auto reply = Checked(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            &error),
        error);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The window a property of type WINDOW names, if the window holding it still exists.
std::optional<xcb_window_t> WindowProperty(xcb_connection_t* connection, xcb_window_t holder,
                                           xcb_atom_t property) {
    xcb_generic_error_t* error = nullptr;
    const auto reply = Checked(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, holder, property, XCB_ATOM_WINDOW, 0, 1),
            &error),
        error);
    if (!reply || reply->type != XCB_ATOM_WINDOW || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) < 4) {
        return std::nullopt;
    }
    xcb_window_t named = XCB_WINDOW_NONE;
    std::memcpy(&named, xcb_get_property_value(reply.get()), sizeof named);
    return named;
}

// A running manager keeps a window of its own that names itself in the same property
// the root window names it by. Without any claim, no manager runs either.
bool WindowManagerRuns(xcb_connection_t* connection, xcb_window_t root) {
    const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
    const std::optional<xcb_window_t> claimed = WindowProperty(connection, root, check);
    return claimed && WindowProperty(connection, *claimed, check) == claimed;
}

bool Supports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t feature) {
    xcb_generic_error_t* error = nullptr;
    const auto reply =
        Checked(xcb_get_property_reply(connection,
                                       xcb_get_property(connection, 0, root,
                                                        Atom(connection, "_NET_SUPPORTED"),
                                                        XCB_ATOM_ATOM, 0, 4096),
                                       &error),
                error);
    if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32) {
        return false;
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, feature) != atoms + count;
}

std::uint32_t Direction(Qt::Edges edges) {
    const std::array<Qt::Edges, 8> clockwise{Qt::TopEdge | Qt::LeftEdge,     Qt::TopEdge,
                                             Qt::TopEdge | Qt::RightEdge,    Qt::RightEdge,
                                             Qt::RightEdge | Qt::BottomEdge, Qt::BottomEdge,
                                             Qt::BottomEdge | Qt::LeftEdge,  Qt::LeftEdge};
    const auto found = std::find(clockwise.begin(), clockwise.end(), edges);
    return found == clockwise.end() ? kMoveResizeMove
                                    : static_cast<std::uint32_t>(found - clockwise.begin());
}

// x, y and direction; the left button holds it, asked for by an ordinary program.
void SendMoveResize(xcb_connection_t* connection, xcb_window_t root, const QWindow& window,
                    xcb_atom_t moveResize, const std::array<std::uint32_t, 3>& request) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = WindowId(window);
    message.type = moveResize;
    std::copy(request.begin(), request.end(), message.data.data32);
    message.data.data32[3] = XCB_BUTTON_INDEX_1;
    message.data.data32[4] = kSourceApplication;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

} // namespace

bool StartMoveResize(const QWindow& window, QPoint pressedAt, Qt::Edges edges) {
    xcb_connection_t* connection = Connection();
    if (connection == nullptr) {
        return false;
    }
    const std::optional<xcb_window_t> root = RootOf(connection, window);
    const xcb_atom_t moveResize = Atom(connection, "_NET_WM_MOVERESIZE");
    if (!root || !WindowManagerRuns(connection, *root) ||
        !Supports(connection, *root, moveResize)) {
        return false;
    }
    // The window holds the pointer since the press; the manager takes it from here.
    xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
    SendMoveResize(connection, *root, window, moveResize,
                   {static_cast<std::uint32_t>(pressedAt.x()),
                    static_cast<std::uint32_t>(pressedAt.y()), Direction(edges)});
    return true;
}

bool StacksWindows(const QWindow& window) {
    xcb_connection_t* connection = Connection();
    if (connection == nullptr) {
        return true;
    }
    const std::optional<xcb_window_t> root = RootOf(connection, window);
    return !root || WindowManagerRuns(connection, *root);
}

std::optional<QPoint> ClientOrigin(const QWindow& window) {
    xcb_connection_t* connection = Connection();
    if (connection == nullptr) {
        return std::nullopt;
    }
    xcb_generic_error_t* error = nullptr;
    const auto attributes =
        Checked(xcb_get_window_attributes_reply(
                    connection, xcb_get_window_attributes(connection, WindowId(window)), &error),
                error);
    const std::optional<xcb_window_t> root = RootOf(connection, window);
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE || !root) {
        return std::nullopt;
    }
    const auto translated =
        Checked(xcb_translate_coordinates_reply(
                    connection,
                    xcb_translate_coordinates(connection, WindowId(window), *root, 0, 0), &error),
                error);
    if (!translated) {
        return std::nullopt;
    }
    return QPoint(translated->dst_x, translated->dst_y);
}

bool LeftButtonHeld(const QWindow& window) {
    xcb_connection_t* connection = Connection();
    if (connection == nullptr) {
        return false;
    }
    xcb_generic_error_t* error = nullptr;
    const auto pointer =
        Checked(xcb_query_pointer_reply(connection, xcb_query_pointer(connection, WindowId(window)),
                                        &error),
                error);
    return pointer && (pointer->mask & XCB_BUTTON_MASK_1) != 0;
}

void CancelMoveResize(const QWindow& window) {
    xcb_connection_t* connection = Connection();
    if (connection == nullptr) {
        return;
    }
    if (const std::optional<xcb_window_t> root = RootOf(connection, window)) {
        SendMoveResize(connection, *root, window, Atom(connection, "_NET_WM_MOVERESIZE"),
                       {0, 0, kMoveResizeCancel});
    }
}

void ForbidMaximizeAndFullScreen(QWindow& window) {
    // Qt makes the native window anew when it is shown after some changes of its flags,
    // and writes its own type then: this property makes that a toolbar too.
    window.setProperty("_q_xcb_wm_window_type", kQtToolbarType);
    xcb_connection_t* connection = Connection();
    if (connection == nullptr) {
        return;
    }
    // The Motif hints alone are not enough: some managers (openbox) never let them take
    // the maximize away, but offer toolbars neither maximize nor full-screen.
    const std::array<xcb_atom_t, 2> types{Atom(connection, "_NET_WM_WINDOW_TYPE_TOOLBAR"),
                                          Atom(connection, "_NET_WM_WINDOW_TYPE_UTILITY")};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, WindowId(window),
                        Atom(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(types.size()), types.data());
    // Flags, functions, decorations (none: the window draws its own frame), input mode,
    // status.
    const std::array<std::uint32_t, 5> hints{
        kMotifFunctionsAndDecorations, kMotifResize | kMotifMove | kMotifMinimize | kMotifClose, 0,
        0, 0};
    const xcb_atom_t property = Atom(connection, "_MOTIF_WM_HINTS");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, WindowId(window), property, property, 32,
                        static_cast<std::uint32_t>(hints.size()), hints.data());
    xcb_flush(connection);
}

} // namespace x11
