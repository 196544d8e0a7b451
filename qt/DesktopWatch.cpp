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

// Only the first frame around a shown window tells where the window now lies. Any later
// one is the window manager's own doing: it maximizes, restores or reframes the window
// where it decides, and Qt hears of the new frame, state, place and size one by one, in
// an order of their own. Kept on the screens between two of them, a restored window
// would be moved to wherever the size it no longer has fits, undoing the restore.
void DesktopWatch::FramedMaybe(QWidget& window) {
    if (unframed_.contains(&window) && !FrameOf(window).isNull()) {
        unframed_.remove(&window);
        emit windowShown(&window);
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
            // Shown again after a hide, it is framed anew.
            unframed_.insert(window);
            emit windowShown(window);
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (StillPlacing(*window)) {
            if (!FrameOf(*window).isNull()) {
                unframed_.remove(window);
            }
            emit windowShown(window);
            break;
        }
        [[fallthrough]];
    case QEvent::Expose:
        // The frame is known only once the window manager has put it around the window,
        // which is after the window was shown, and may move the window or not.
        FramedMaybe(*window);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
