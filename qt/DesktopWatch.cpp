// SPDX-License-Identifier: MIT
#include "qt/DesktopWatch.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// The window manager's frame around the window. QWidget keeps the frame it learnt at
// the last move or resize, but the manager may frame the window without moving it;
// the native window knows.
QMargins FrameOf(const QWidget& window) {
    const QWindow* native = window.windowHandle();
    return native != nullptr ? native->frameMargins() : QMargins();
}

bool FillsItsScreen(const QWidget& window) {
    return (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0;
}

} // namespace

DesktopWatch::DesktopWatch(std::chrono::milliseconds systemPlacing)
    : systemPlacing_(systemPlacing) {
    for (const QScreen* screen : QGuiApplication::screens()) {
        WatchScreen(screen);
    }
    connect(qApp, &QGuiApplication::screenAdded, this, [this](const QScreen* screen) {
        WatchScreen(screen);
        ScreensChangedSoon();
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, &DesktopWatch::ScreensChangedSoon);
}

void DesktopWatch::Watch(QWidget& window) {
    windows_.insert(&window, &window);
    knownFrames_.insert(&window, {FrameOf(window), FillsItsScreen(window)});
    window.installEventFilter(this);
}

void DesktopWatch::WatchScreen(const QScreen* screen) {
    connect(screen, &QScreen::geometryChanged, this, &DesktopWatch::ScreensChangedSoon);
    connect(screen, &QScreen::availableGeometryChanged, this, &DesktopWatch::ScreensChangedSoon);
}

void DesktopWatch::ScreensChangedSoon() {
    // A change of screens comes as several signals, and Qt moves its windows to the
    // remaining screens after them: tell once, when all is said.
    if (screensChangePending_) {
        return;
    }
    screensChangePending_ = true;
    QTimer::singleShot(0, this, [this] {
        screensChangePending_ = false;
        emit screensChanged();
    });
}

bool DesktopWatch::StillPlacing(const QWidget& window) const {
    // A window the program put somewhere goes where it was put: its manager only frames
    // it, which is told apart by the frame's coming.
    if (window.testAttribute(Qt::WA_Moved)) {
        return false;
    }
    const auto placing = placing_.constFind(&window);
    return placing != placing_.cend() && !placing->hasExpired();
}

// A window manager that maximizes a window or restores it frames it anew, and Qt hears
// of the new frame, the new state and the new place and size one by one: in between, the
// window is at its new place with its old size, or framed as the other state. Kept on
// the screens then, a restored window would be moved to wherever the size it no longer
// has fits, and the manager's restore to its normal place undone. Such a frame is the
// state's, not a showing: only a frame that changes while the state stays is told.
void DesktopWatch::FrameMayHaveChanged(QWidget& window) {
    const KnownFrame now{FrameOf(window), FillsItsScreen(window)};
    const KnownFrame known = knownFrames_.value(&window);
    if (now.frame != known.frame || now.maximized != known.maximized) {
        knownFrames_.insert(&window, now);
        if (now.maximized == known.maximized) {
            emit windowShown(&window);
        }
    }
}

bool DesktopWatch::eventFilter(QObject* watched, QEvent* event) {
    QWidget* window = windows_.value(watched);
    if (window == nullptr) {
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::Show:
        // Only when the program shows the window: one the window manager brings back
        // from an icon may still be on its way there.
        if (watched == window && !event->spontaneous()) {
            // The native window exists from here on; what it hears tells when the window
            // manager has put its frame around it.
            if (QWindow* native = window->windowHandle();
                native != nullptr && !windows_.contains(native)) {
                windows_.insert(native, window);
                native->installEventFilter(this);
            }
            placing_.insert(window, QDeadlineTimer(systemPlacing_));
            emit windowShown(window);
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (StillPlacing(*window)) {
            knownFrames_.insert(window, {FrameOf(*window), FillsItsScreen(*window)});
            emit windowShown(window);
            break;
        }
        [[fallthrough]];
    case QEvent::Expose:
        // The frame is known only once the window manager has put it around the window,
        // which is after the window was shown, and may move the window or not.
        FrameMayHaveChanged(*window);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
