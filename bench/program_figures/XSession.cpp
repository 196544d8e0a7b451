// SPDX-License-Identifier: MIT
#include "XSession.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <bit>
#include <cstring>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>

namespace {

// Xvfb writes its display number to this descriptor once it accepts clients.
std::string ReadDisplayNumber(int fd) {
    std::string number;
    char c = 0;
    // One byte at a time, blocking, up to the newline: "99" and a newline become ":99". If Xvfb
    // ends first, read returns 0 and the loop stops with whatever has come.
    while (read(fd, &c, 1) == 1 && c != '\n') {
        number += c;
    }
    if (number.empty()) {
        throw std::runtime_error("Xvfb did not start");
    }
    return ":" + number;
}

// Windows come and go while the benchmark looks at them (a program closing, a window
// Qt maps only for a moment); a request on one that is gone just finds nothing.
int IgnoreError(Display*, XErrorEvent*) {
    // Xlib ignores the returned value. Having a handler at all is what matters, since the default
    // one ends the program on such an error.
    return 0;
}

// Moves the masked bits down to bit 0. With mask 0xFF0000 and pixel 0xE01010, 0xE00000 is shifted
// by 16 and gives 224. The mask must not be 0, which would make the shift as wide as the type.
int ComponentOf(unsigned long pixel, unsigned long mask) {
    return static_cast<int>((pixel & mask) >> std::countr_zero(mask));
}

} // namespace

PrivateXServer::PrivateXServer() {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        throw std::runtime_error("no pipe for Xvfb");
    }
    // The child inherits the pipe's write end under the same descriptor number, so that number can
    // be passed as text. Xvfb picks a free display itself, which avoids clashes with servers
    // already running.
    xvfb_ = std::make_unique<ChildProcess>(
        "Xvfb",
        std::vector<std::string>{"-displayfd", std::to_string(pipeEnds[1]), "-screen", "0",
                                 "1920x1080x24", "-nolisten", "tcp"},
        std::map<std::string, std::string>{});
    // Must come before the read: while this process holds a write end too, the pipe would never
    // report its end if Xvfb died, and the read would wait for good.
    close(pipeEnds[1]);
    display_ = ReadDisplayNumber(pipeEnds[0]);
    close(pipeEnds[0]);
}

XSession::XSession(std::string display) : display_(std::move(display)) {
    connection_ = XOpenDisplay(display_.c_str());
    if (connection_ == nullptr) {
        throw std::runtime_error("cannot open display " + display_);
    }
    // The handler holds for the whole process, not only for this connection.
    XSetErrorHandler(IgnoreError);
    // Asks for events about the root's children, among them the MapNotify that WaitForWindow looks
    // for. XSync then waits until the server has taken the request, so a program started after
    // this constructor cannot map a window unnoticed.
    XSelectInput(connection_, XDefaultRootWindow(connection_), SubstructureNotifyMask);
    XSync(connection_, False);
}

XSession::~XSession() {
    XCloseDisplay(connection_);
}

unsigned long XSession::InternAtom(const char* name) {
    return XInternAtom(connection_, name, False);
}

std::optional<long> XSession::PidOf(unsigned long window) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::optional<long> pid;
    // Asks for one 32-bit item from offset 0. A window without the property, or with one of
    // another type, leaves the result empty.
    if (XGetWindowProperty(connection_, window, InternAtom("_NET_WM_PID"), 0, 1, False,
                           InternAtom("CARDINAL"), &type, &format, &count, &after,
                           &data) == Success &&
        data != nullptr && count == 1 && format == 32) {
        long value = 0;
        std::memcpy(&value, data, sizeof value); // Xlib hands 32-bit items over as longs
        pid = value;
    }
    XFree(data);
    return pid;
}

std::string XSession::TitleOf(unsigned long window) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string title;
    // The length counts 32-bit units, so 1024 allows titles of up to 4096 bytes. The bytes are
    // UTF-8 and are compared as they stand.
    if (XGetWindowProperty(connection_, window, InternAtom("_NET_WM_NAME"), 0, 1024, False,
                           InternAtom("UTF8_STRING"), &type, &format, &count, &after,
                           &data) == Success &&
        data != nullptr && format == 8) {
        title.assign(reinterpret_cast<const char*>(data), count);
    }
    XFree(data);
    return title;
}

// Size and visibility are checked before the two properties are fetched. A window that has gone
// fails at the attributes, and one without a pid never equals the pid asked for.
bool XSession::Matches(unsigned long window, pid_t pid, const std::string& title, int width,
                       int height) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(connection_, window, &attributes) != 0 &&
           attributes.map_state == IsViewable && attributes.width == width &&
           attributes.height == height && PidOf(window) == pid && TitleOf(window) == title;
}

// Each round handles the waiting map events, then scans the windows, then sleeps briefly. The
// title and size must match exactly.
std::optional<TopWindow> XSession::WaitForWindow(pid_t pid, const std::string& title, int width,
                                                 int height, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    pollfd connection{XConnectionNumber(connection_), POLLIN, 0};
    while (std::chrono::steady_clock::now() < deadline) {
        while (XPending(connection_) > 0) {
            XEvent event;
            XNextEvent(connection_, &event);
            if (event.type == MapNotify && Matches(event.xmap.window, pid, title, width, height)) {
                return TopWindow{event.xmap.window, width, height};
            }
        }
        // A title set after the map shows up only in a scan.
        for (const TopWindow& window : WindowsOf(pid)) {
            if (Matches(window.Id, pid, title, width, height)) {
                return window;
            }
        }
        // Wakes early when the server sends something. The 5 ms limit brings the next scan, and
        // also covers events that Xlib already read from the socket during this one.
        poll(&connection, 1, 5);
    }
    return std::nullopt;
}

std::vector<TopWindow> XSession::WindowsOf(pid_t pid) {
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    std::vector<TopWindow> windows;
    if (XQueryTree(connection_, XDefaultRootWindow(connection_), &root, &parent, &children,
                   &count) == 0) {
        return windows;
    }
    // The root's direct children are enough, as no window manager puts frames around them. Hidden
    // windows and those of other processes are left out.
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(connection_, children[i], &attributes) != 0 &&
            attributes.map_state == IsViewable && PidOf(children[i]) == pid) {
            windows.push_back({children[i], attributes.width, attributes.height});
        }
    }
    XFree(children);
    return windows;
}

void XSession::RequestClose(const TopWindow& window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window.Id;
    event.xclient.message_type = InternAtom("WM_PROTOCOLS");
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(InternAtom("WM_DELETE_WINDOW"));
    event.xclient.data.l[1] = CurrentTime;
    // With no event mask the server delivers the message to the client that created the window.
    // The flush sends it at once instead of leaving it in Xlib's buffer, which matters as the
    // caller times the exit from here.
    XSendEvent(connection_, window.Id, False, NoEventMask, &event);
    XFlush(connection_);
}

std::size_t XSession::RedPixels(const TopWindow& window) {
    XImage* image = XGetImage(connection_, window.Id, 0, 0, static_cast<unsigned>(window.Width),
                              static_cast<unsigned>(window.Height), ~0UL, ZPixmap);
    // The server refuses the image of a window that is not viewable; that counts as no red.
    if (image == nullptr) {
        return 0;
    }
    std::size_t red = 0;
    for (int y = 0; y < window.Height; ++y) {
        for (int x = 0; x < window.Width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            // The limits leave room for shading: (224, 16, 16) counts, while (200, 0, 0) just
            // misses.
            if (ComponentOf(pixel, image->red_mask) > 200 &&
                ComponentOf(pixel, image->green_mask) < 60 &&
                ComponentOf(pixel, image->blue_mask) < 60) {
                ++red;
            }
        }
    }
    XDestroyImage(image);
    return red;
}

// The position is relative to the window's top left corner. DISPLAY sends xdotool to the private
// server, away from the user's own pointer.
void XSession::Click(const TopWindow& window, int x, int y) {
    RunToEnd("xdotool",
             {"mousemove", "--window", std::to_string(window.Id), std::to_string(x),
              std::to_string(y), "click", "1"},
             {{"DISPLAY", display_}});
}

// Repeats the key's name in one xdotool call, so three presses of Up become "key --delay 30 Up Up
// Up", with 30 ms between keys.
void XSession::PressKey(const std::string& key, int times) {
    std::vector<std::string> arguments{"key", "--delay", "30"};
    for (int i = 0; i < times; ++i) {
        arguments.push_back(key);
    }
    RunToEnd("xdotool", arguments, {{"DISPLAY", display_}});
}
