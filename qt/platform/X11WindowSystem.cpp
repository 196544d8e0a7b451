// SPDX-License-Identifier: MIT
#include "qt/platform/X11WindowSystem.h"

#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// How often to look whether the button that holds the manager's move is still down.
constexpr int kButtonWatchMs = 15;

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

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

// An error comes back with its reply here, rather than going to Qt as an event it
// would print.
template <typename T> Reply<T> Checked(T* reply, xcb_generic_error_t* error) {
    std::free(error);
    return Reply<T>(reply);
}

xcb_window_t WindowId(const QWindow& window) {
    return static_cast<xcb_window_t>(window.winId());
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

} // namespace

X11WindowSystem::X11WindowSystem(xcb_connection_t& connection)
    : connection_(connection), atoms_(InternAtoms(connection)) {
    buttonWatch_.setInterval(kButtonWatchMs);
    QObject::connect(&buttonWatch_, &QTimer::timeout, [this] { CancelLateMoveResize(); });
}

X11WindowSystem::Atoms X11WindowSystem::InternAtoms(xcb_connection_t& connection) {
    constexpr std::array<const char*, 7> names{"_NET_SUPPORTING_WM_CHECK",
                                               "_NET_SUPPORTED",
                                               "_NET_WM_MOVERESIZE",
                                               "_NET_WM_WINDOW_TYPE",
                                               "_NET_WM_WINDOW_TYPE_TOOLBAR",
                                               "_NET_WM_WINDOW_TYPE_UTILITY",
                                               "_MOTIF_WM_HINTS"};
    // All asked at once, then all answers awaited: one round trip.
    std::array<xcb_intern_atom_cookie_t, names.size()> cookies{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        cookies[i] = xcb_intern_atom(&connection, 0,
                                     static_cast<std::uint16_t>(std::strlen(names[i])), names[i]);
    }
    std::array<xcb_atom_t, names.size()> atoms{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        xcb_generic_error_t* error = nullptr;
        const auto reply = Checked(xcb_intern_atom_reply(&connection, cookies[i], &error), error);
        atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    return {atoms[0], atoms[1], atoms[2], atoms[3], atoms[4], atoms[5], atoms[6]};
}

std::optional<xcb_window_t> X11WindowSystem::RootOf(const QWindow& window) const {
    xcb_generic_error_t* error = nullptr;
    const auto geometry =
        Checked(xcb_get_geometry_reply(&connection_,
                                       xcb_get_geometry(&connection_, WindowId(window)), &error),
                error);
    return geometry ? std::optional(geometry->root) : std::nullopt;
}

// The window a property of type WINDOW names, if the window holding it still exists.
std::optional<xcb_window_t> X11WindowSystem::WindowProperty(xcb_window_t holder,
                                                            xcb_atom_t property) const {
    xcb_generic_error_t* error = nullptr;
    const auto reply = Checked(
        xcb_get_property_reply(
            &connection_,
            xcb_get_property(&connection_, 0, holder, property, XCB_ATOM_WINDOW, 0, 1), &error),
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
bool X11WindowSystem::WindowManagerRuns(xcb_window_t root) const {
    const std::optional<xcb_window_t> claimed = WindowProperty(root, atoms_.supportingWmCheck);
    return claimed && WindowProperty(*claimed, atoms_.supportingWmCheck) == claimed;
}

bool X11WindowSystem::Supports(xcb_window_t root, xcb_atom_t feature) const {
    xcb_generic_error_t* error = nullptr;
    const auto reply =
        Checked(xcb_get_property_reply(&connection_,
                                       xcb_get_property(&connection_, 0, root, atoms_.supported,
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

void X11WindowSystem::SendMoveResize(xcb_window_t root, const QWindow& window, std::uint32_t x,
                                     std::uint32_t y, std::uint32_t direction) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = WindowId(window);
    message.type = atoms_.moveResize;
    message.data.data32[0] = x;
    message.data.data32[1] = y;
    message.data.data32[2] = direction;
    message.data.data32[3] = XCB_BUTTON_INDEX_1;
    message.data.data32[4] = kSourceApplication;
    xcb_send_event(&connection_, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(&connection_);
}

bool X11WindowSystem::StartMoveResize(QWindow& window, QPoint pressedAt, Qt::Edges edges) {
    const std::optional<xcb_window_t> root = RootOf(window);
    if (!root || !WindowManagerRuns(*root) || !Supports(*root, atoms_.moveResize)) {
        return false;
    }
    // The window holds the pointer since the press; the manager takes it from here.
    xcb_ungrab_pointer(&connection_, XCB_CURRENT_TIME);
    const QPoint native = pressedAt * window.devicePixelRatio();
    SendMoveResize(*root, window, static_cast<std::uint32_t>(native.x()),
                   static_cast<std::uint32_t>(native.y()), Direction(edges));
    movedWindow_ = &window;
    buttonWatch_.start();
    return true;
}

void X11WindowSystem::CancelLateMoveResize() {
    // The button came up before the manager took the pointer: it would move or resize
    // the window with no button held, until the next click. Once it has taken the
    // pointer, it saw the release first and has nothing left to cancel.
    if (movedWindow_ && LeftButtonHeld(*movedWindow_)) {
        return;
    }
    buttonWatch_.stop();
    if (!movedWindow_) {
        return;
    }
    if (const std::optional<xcb_window_t> root = RootOf(*movedWindow_)) {
        SendMoveResize(*root, *movedWindow_, 0, 0, kMoveResizeCancel);
    }
}

bool X11WindowSystem::LeftButtonHeld(const QWindow& window) const {
    xcb_generic_error_t* error = nullptr;
    const auto pointer =
        Checked(xcb_query_pointer_reply(&connection_,
                                        xcb_query_pointer(&connection_, WindowId(window)), &error),
                error);
    return pointer && (pointer->mask & XCB_BUTTON_MASK_1) != 0;
}

bool X11WindowSystem::StacksWindows(const QWindow& window) const {
    const std::optional<xcb_window_t> root = RootOf(window);
    return !root || WindowManagerRuns(*root);
}

// Nothing while the window is not on the screen: a manager may park an iconified
// window anywhere.
std::optional<QPoint> X11WindowSystem::ClientOrigin(const QWindow& window) const {
    xcb_generic_error_t* error = nullptr;
    const auto attributes = Checked(
        xcb_get_window_attributes_reply(
            &connection_, xcb_get_window_attributes(&connection_, WindowId(window)), &error),
        error);
    const std::optional<xcb_window_t> root = RootOf(window);
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE || !root) {
        return std::nullopt;
    }
    const auto translated =
        Checked(xcb_translate_coordinates_reply(
                    &connection_,
                    xcb_translate_coordinates(&connection_, WindowId(window), *root, 0, 0), &error),
                error);
    if (!translated) {
        return std::nullopt;
    }
    return QPoint(translated->dst_x, translated->dst_y);
}

QRect X11WindowSystem::FramedGeometry(const QWidget& window) const {
    QRect client = window.geometry();
    const QWindow* native = window.windowHandle();
    if (native == nullptr) {
        return client;
    }
    if (const std::optional<QPoint> origin = ClientOrigin(*native)) {
        client.moveTopLeft(*origin / native->devicePixelRatio());
    }
    // QWidget keeps the frame it learnt at the last move or resize, but the manager may
    // frame the window without moving it; the native window knows.
    return client.marginsAdded(native->frameMargins());
}

void X11WindowSystem::ForbidMaximizeAndFullScreen(QWindow& window) {
    // The Motif hints alone are not enough: some managers (openbox) never let them take
    // the maximize away, but offer toolbars neither maximize nor full-screen. Qt reads
    // the types back from the window whenever its flags change and keeps them, but
    // writes its own Motif hints then.
    const std::array<xcb_atom_t, 2> types{atoms_.toolbarType, atoms_.utilityType};
    xcb_change_property(&connection_, XCB_PROP_MODE_REPLACE, WindowId(window), atoms_.windowType,
                        XCB_ATOM_ATOM, 32, static_cast<std::uint32_t>(types.size()), types.data());
    // Flags, functions, decorations (none: the window draws its own frame), input mode,
    // status.
    const std::array<std::uint32_t, 5> hints{
        kMotifFunctionsAndDecorations, kMotifResize | kMotifMove | kMotifMinimize | kMotifClose, 0,
        0, 0};
    xcb_change_property(&connection_, XCB_PROP_MODE_REPLACE, WindowId(window), atoms_.motifHints,
                        atoms_.motifHints, 32, static_cast<std::uint32_t>(hints.size()),
                        hints.data());
    xcb_flush(&connection_);
}
