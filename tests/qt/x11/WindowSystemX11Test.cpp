// SPDX-License-Identifier: MIT
// Both window systems on a real X server that a stand-in window manager claims: what
// each asks of the manager for a drag, what the X11 one writes of a floating window's
// type, and how many requests it spends.
#include "qt/ExceptionReportingApplication.h"
#include "qt/platform/PlainWindowSystem.h"
#include "qt/platform/X11WindowSystem.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>
#include <xcb/xcb.h>

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

xcb_atom_t Intern(xcb_connection_t* connection, const char* name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_connection_t* QtConnection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// The requests the program's own connection sends while `call` runs: a request that
// needs no reply marks the sequence on either side.
int RequestsDuring(const std::function<void()>& call) {
    xcb_connection_t* connection = QtConnection();
    const unsigned before = xcb_no_operation(connection).sequence;
    call();
    const unsigned after = xcb_no_operation(connection).sequence;
    return static_cast<int>(after - before) - 1;
}

// Claims the display for a window manager the way a running one does, without managing
// anything: windows map as they ask, and the requests meant for the manager are read
// here. Made before the application, whose view of the manager it is.
class StandInWindowManager {
public:
    StandInWindowManager() : connection_(xcb_connect(nullptr, nullptr)) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        root_ = screen->root;
        const xcb_window_t check = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, check, root_, -1, -1, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        const xcb_atom_t supportingCheck = Intern(connection_, "_NET_SUPPORTING_WM_CHECK");
        for (const xcb_window_t holder : {root_, check}) {
            xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, holder, supportingCheck,
                                XCB_ATOM_WINDOW, 32, 1, &check);
        }
        moveResize_ = Intern(connection_, "_NET_WM_MOVERESIZE");
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, root_,
                            Intern(connection_, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 32, 1,
                            &moveResize_);
        // Only told of the requests: a manager's redirect would hold every window unmapped.
        const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
        xcb_flush(connection_);
    }
    ~StandInWindowManager() { xcb_disconnect(connection_); }
    StandInWindowManager(const StandInWindowManager&) = delete;
    StandInWindowManager& operator=(const StandInWindowManager&) = delete;

    // The next _NET_WM_MOVERESIZE a program sent, within two seconds.
    std::optional<xcb_client_message_event_t> NextMoveResize() {
        const QDeadlineTimer deadline(2000);
        while (!deadline.hasExpired()) {
            // Qt sends what it buffered when its event loop runs.
            QCoreApplication::processEvents();
            xcb_flush(QtConnection());
            while (const std::unique_ptr<xcb_generic_event_t, FreeReply> event{
                xcb_poll_for_event(connection_)}) {
                if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) {
                    continue;
                }
                xcb_client_message_event_t message{};
                std::memcpy(&message, event.get(), sizeof message);
                if (message.type == moveResize_) {
                    return message;
                }
            }
            QTest::qWait(10);
        }
        return std::nullopt;
    }

private:
    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_atom_t moveResize_ = XCB_ATOM_NONE;
};

StandInWindowManager* manager = nullptr;

class OnX11 : public ::testing::Test {
protected:
    void SetUp() override {
        window.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        window.setGeometry(200, 150, 240, 30);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QWindow& Native() { return *window.windowHandle(); }

    QWidget window;
};

// _NET_WM_MOVERESIZE's directions, as the manager reads them.
constexpr std::uint32_t kTopLeft = 0;
constexpr std::uint32_t kRight = 3;
constexpr std::uint32_t kMove = 8;

TEST_F(OnX11, EitherWindowSystemHandsADragToTheManagerHeldByTheLeftButton) {
    PlainWindowSystem plain;
    X11WindowSystem x11(*QtConnection());
    struct Case {
        const char* name;
        WindowSystem& system;
        Qt::Edges edges;
        std::uint32_t direction;
        bool saysWherePressed; // where the button went down, not where the pointer is
    };
    const Case cases[] = {
        {"plain: a move", plain, {}, kMove, false},
        {"plain: the right edge", plain, Qt::RightEdge, kRight, false},
        {"plain: the top-left corner", plain, Qt::TopEdge | Qt::LeftEdge, kTopLeft, false},
        {"X11: a move", x11, {}, kMove, true},
        {"X11: the right edge", x11, Qt::RightEdge, kRight, true},
        {"X11: the top-left corner", x11, Qt::TopEdge | Qt::LeftEdge, kTopLeft, true},
    };
    const QPoint pressedAt(321, 165);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.system.StartMoveResize(Native(), pressedAt, c.edges));
        const std::optional<xcb_client_message_event_t> message = manager->NextMoveResize();
        ASSERT_TRUE(message) << "no _NET_WM_MOVERESIZE reached the manager";
        EXPECT_EQ(message->window, static_cast<xcb_window_t>(Native().winId()));
        EXPECT_EQ(message->data.data32[2], c.direction);
        EXPECT_EQ(message->data.data32[3], std::uint32_t{XCB_BUTTON_INDEX_1});
        if (c.saysWherePressed) {
            EXPECT_EQ(QPoint(static_cast<int>(message->data.data32[0]),
                             static_cast<int>(message->data.data32[1])),
                      pressedAt);
        }
    }
}

// Qt writes its own type (a utility window) whenever the window's flags change: the
// toolbar comes first again once the window system has written it after Qt.
TEST_F(OnX11, TheX11WindowSystemMakesAFloatingWindowAToolbarWithoutQtsPrivateProperty) {
    X11WindowSystem x11(*QtConnection());
    Native().setFlag(Qt::WindowStaysOnTopHint, true);
    x11.ForbidMaximizeAndFullScreen(Native());

    xcb_connection_t* connection = QtConnection();
    const std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, static_cast<xcb_window_t>(Native().winId()),
                         Intern(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 0, 32),
        nullptr));
    ASSERT_TRUE(reply);
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const std::vector<xcb_atom_t> types(atoms,
                                        atoms + xcb_get_property_value_length(reply.get()) / 4);
    // A window manager takes the first type it knows.
    EXPECT_EQ(types, (std::vector<xcb_atom_t>{Intern(connection, "_NET_WM_WINDOW_TYPE_TOOLBAR"),
                                              Intern(connection, "_NET_WM_WINDOW_TYPE_UTILITY")}));
    EXPECT_FALSE(window.windowHandle()->property("_q_xcb_wm_window_type").isValid());
}

// Each call's requests, counted on the wire: the atoms are asked for once, when the
// window system is made, and never again.
TEST_F(OnX11, TheX11WindowSystemInternsItsAtomsOnceWhenMade) {
    std::unique_ptr<X11WindowSystem> x11;
    EXPECT_EQ(RequestsDuring([&] { x11 = std::make_unique<X11WindowSystem>(*QtConnection()); }), 7)
        << "its seven atoms";
    struct Case {
        const char* name;
        std::function<void()> call;
        int requests;
    };
    const Case cases[] = {
        // The window's root, the claim on it and the claim on the manager's own window.
        {"whether windows are stacked", [&] { x11->StacksWindows(Native()); }, 3},
        // The window's state and root, and where the server has it.
        {"the framed geometry", [&] { x11->FramedGeometry(window); }, 3},
        // The type and the Motif hints.
        {"no maximize", [&] { x11->ForbidMaximizeAndFullScreen(Native()); }, 2},
        // The root, the two claims, what the manager supports, the pointer's release and
        // the request itself.
        {"a move",
         [&] {
             x11->StartMoveResize(Native(), {5, 5}, {});
         },
         6},
    };
    for (int round = 1; round <= 2; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", call " << round);
            EXPECT_EQ(RequestsDuring(c.call), c.requests);
        }
    }
    manager->NextMoveResize();
}

} // namespace

// The stand-in manager claims the display before Qt first looks at what it supports.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    StandInWindowManager standIn;
    manager = &standIn;
    ExceptionReportingApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
