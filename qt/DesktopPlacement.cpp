// SPDX-License-Identifier: MIT
#include "qt/DesktopPlacement.h"

#include "qt/X11WindowManager.h"
#include "trainer/desktop/WindowPlace.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <vector>

namespace {

trainer::PixelRect ToPixelRect(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// The window manager's frame around the window. QWidget keeps the frame it learnt at
// the last move or resize, but the manager may frame the window without moving it;
// the native window knows.
QMargins FrameOf(const QWidget& window) {
    const QWindow* native = window.windowHandle();
    return native != nullptr ? native->frameMargins() : QMargins();
}

QRect FrameGeometry(const QWidget& window) {
    QRect client = window.geometry();
    if (const QWindow* native = window.windowHandle()) {
        if (const std::optional<QPoint> origin = x11::ClientOrigin(*native)) {
            client.moveTopLeft(*origin / native->devicePixelRatio());
        }
    }
    return client.marginsAdded(FrameOf(window));
}

} // namespace

DesktopPlacement::DesktopPlacement(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
    for (const QScreen* screen : QGuiApplication::screens()) {
        WatchScreen(screen);
    }
    connect(qApp, &QGuiApplication::screenAdded, this, [this](const QScreen* screen) {
        WatchScreen(screen);
        FitSoon();
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, &DesktopPlacement::FitSoon);
}

void DesktopPlacement::WatchScreen(const QScreen* screen) {
    connect(screen, &QScreen::geometryChanged, this, &DesktopPlacement::FitSoon);
    connect(screen, &QScreen::availableGeometryChanged, this, &DesktopPlacement::FitSoon);
}

void DesktopPlacement::FitSoon() {
    // A change of screens comes as several signals, and Qt moves its windows to the
    // remaining screens after them: fit once, when all is said.
    if (fitPending_) {
        return;
    }
    fitPending_ = true;
    QTimer::singleShot(0, this, [this] {
        fitPending_ = false;
        emit screensChanged();
        if (window_.isVisible()) {
            Fit();
        }
    });
}

void DesktopPlacement::Fit() {
    std::vector<trainer::PixelRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        areas.push_back(ToPixelRect(screen->availableGeometry()));
    }
    const QRect frame = FrameGeometry(window_);
    const trainer::PixelRect fitted = trainer::FitToScreens(ToPixelRect(frame), areas);
    if (fitted.Left != frame.x() || fitted.Top != frame.y()) {
        window_.move(fitted.Left, fitted.Top);
    }
    emit this->fitted();
}

bool DesktopPlacement::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
        // Only when the program shows the window: one the window manager brings back
        // from an icon may still be on its way there.
        if (watched == &window_ && !event->spontaneous()) {
            // The native window exists from here on; what it hears tells when the window
            // manager has put its frame around it.
            window_.windowHandle()->installEventFilter(this);
            Fit();
        }
        break;
    case QEvent::Expose:
    case QEvent::Move:
    case QEvent::Resize:
        // The frame is known only once the window manager has put it around the window,
        // which is after the window was shown, and may move the window or not.
        if (const QMargins frame = FrameOf(window_); frame != knownFrame_) {
            knownFrame_ = frame;
            Fit();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
