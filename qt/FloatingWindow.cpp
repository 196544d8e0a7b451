// SPDX-License-Identifier: MIT
#include "qt/FloatingWindow.h"

#include "qt/platform/WindowSystem.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <algorithm>
#include <qdrawutil.h>

namespace {

Qt::CursorShape CursorFor(Qt::Edges edges) {
    const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical) {
        const bool falling =
            edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge);
        return falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    if (horizontal) {
        return Qt::SizeHorCursor;
    }
    return vertical ? Qt::SizeVerCursor : Qt::ArrowCursor;
}

} // namespace

FloatingWindow::FloatingWindow(WindowSystem& windowSystem, QPoint position, QSize clientSize,
                               const QColor& background)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), windowSystem_(windowSystem),
      clientArea_(new QWidget(this)), createdAt_(position) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, background);
    setPalette(palette);
    clientArea_->setObjectName(QStringLiteral("clientArea"));
    clientArea_->setAutoFillBackground(true);
    // The frame's sizing cursors are set on the window; its content keeps the arrow.
    clientArea_->setCursor(Qt::ArrowCursor);
    const QSize frame(2 * kFrameWidth, 2 * kFrameWidth);
    setMinimumSize(frame + QSize(1, 1));
    setGeometry(QRect(position, clientSize + frame));
    setMouseTracking(true);
    installEventFilter(this);

    // Above other programs only while this one is active, and below a message box of
    // its own while one is open, so the box is never hidden behind a floating window.
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            &FloatingWindow::UpdateStayOnTop);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &FloatingWindow::UpdateStayOnTop);
    UpdateStayOnTop();
}

void FloatingWindow::UpdateStayOnTop() {
    const bool onTop = QGuiApplication::applicationState() == Qt::ApplicationActive &&
                       QApplication::activeModalWidget() == nullptr;
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop) {
        return;
    }
    // setWindowFlags would hide and recreate the window: switch the live window's flag,
    // and keep the widget's own flags in step for the next time it is shown.
    overrideWindowFlags(windowFlags().setFlag(Qt::WindowStaysOnTopHint, onTop));
    if (QWindow* window = windowHandle()) {
        window->setFlag(Qt::WindowStaysOnTopHint, onTop);
        RestrictWindowManagerActions();
    }
}

void FloatingWindow::RestrictWindowManagerActions() {
    // Maximized, a bar would be a screen-sized sheet over the main window.
    if (QWindow* window = windowHandle()) {
        windowSystem_.ForbidMaximizeAndFullScreen(*window);
    }
}

void FloatingWindow::PlaceAt(const QRect& place) {
    createdAt_ = place.topLeft();
    putAt_ = place;
    setGeometry(place);
}

QRect FloatingWindow::Place() const {
    // The rectangle as it was put, size included: scaled, Qt may round the size the
    // window gets, and that is no more the user's doing than a stale position.
    return placedByUser_ || !putAt_ ? geometry() : *putAt_;
}

void FloatingWindow::MoveTo(QPoint position) {
    if (placedByUser_) {
        move(position);
    } else {
        PlaceAt(QRect(position, size()));
    }
}

void FloatingWindow::setVisible(bool visible) {
    if (visible && isHidden()) {
        // Qt's idea of a new window's position can be stale (0,0 while the window
        // manager put the window where it was asked to) until the window is first
        // moved. Shown again after a hide, it would then open at 0,0.
        if (!placedByUser_) {
            move(createdAt_);
        }
        // Iconified by the window manager on its own, the window would come back
        // iconified, out of the user's reach, each time the program is restored.
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    QWidget::setVisible(visible);
    // Qt writes its own type anew as it shows a window whose flags changed while it was
    // hidden.
    if (visible) {
        RestrictWindowManagerActions();
    }
}

void FloatingWindow::RaiseAboveMainWindow() {
    if (QWindow* window = windowHandle();
        window != nullptr && !windowSystem_.StacksWindows(*window)) {
        raise();
    }
}

bool FloatingWindow::event(QEvent* event) {
    // Each native window Qt makes for this one, before it is shown: the window system
    // reads what it may offer when it takes the window on.
    if (event->type() == QEvent::WinIdChange) {
        RestrictWindowManagerActions();
    }
    return QWidget::event(event);
}

void FloatingWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    clientArea_->setGeometry(rect().adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth));
}

void FloatingWindow::paintEvent(QPaintEvent*) {
    // The classic raised sizing frame, in the button face.
    QPainter painter(this);
    const QBrush face = QApplication::palette().button();
    qDrawWinPanel(&painter, rect(), QApplication::palette(), false, &face);
}

Qt::Edges FloatingWindow::FrameEdgesAt(QPoint position) const {
    Qt::Edges edges;
    edges.setFlag(Qt::LeftEdge, position.x() < kFrameWidth);
    edges.setFlag(Qt::RightEdge, position.x() >= width() - kFrameWidth);
    edges.setFlag(Qt::TopEdge, position.y() < kFrameWidth);
    edges.setFlag(Qt::BottomEdge, position.y() >= height() - kFrameWidth);
    return edges;
}

void FloatingWindow::TakePositionFrom(const QWidget& source, const QMouseEvent& press) {
    // A move or resize starts from where Qt believes the window is; with a stale
    // position it would start with a jump. The press says where the window really is.
    const QPoint actual =
        press.globalPosition().toPoint() - source.mapTo(this, press.position().toPoint());
    if (actual != pos()) {
        move(actual);
    }
    placedByUser_ = true;
}

void FloatingWindow::DragWindow(QWidget& source, const QMouseEvent& press) {
    BeginGesture(source, press, {});
}

void FloatingWindow::BeginGesture(QWidget& source, const QMouseEvent& press, Qt::Edges edges) {
    TakePositionFrom(source, press);
    // The rest of the gesture comes to `source`, or to this window when `source`
    // passes it on.
    source.installEventFilter(this);
    gesture_ =
        Gesture{&source, press.button(), edges, press.globalPosition().toPoint(), geometry()};
}

void FloatingWindow::StartFollowing(QPoint pointer) {
    if (gesture_->button == Qt::LeftButton && HandToWindowSystem()) {
        gesture_.reset();
        return;
    }
    gesture_->following = true;
    Follow(pointer);
}

bool FloatingWindow::HandToWindowSystem() {
    // The system is told that the left button holds the move or resize, so one held by
    // another button would not end when that button comes up.
    QWindow* window = windowHandle();
    return window != nullptr &&
           windowSystem_.StartMoveResize(*window, gesture_->pressedAt, gesture_->edges);
}

void FloatingWindow::Follow(QPoint pointer) {
    const QPoint delta = pointer - gesture_->pressedAt;
    const Qt::Edges edges = gesture_->edges;
    QRect target = gesture_->startGeometry;
    if (edges == Qt::Edges()) {
        move(target.topLeft() + delta);
        return;
    }
    const QSize least = minimumSize();
    if (edges & Qt::LeftEdge) {
        target.setLeft(std::min(target.left() + delta.x(), target.right() + 1 - least.width()));
    }
    if (edges & Qt::RightEdge) {
        target.setRight(std::max(target.right() + delta.x(), target.left() - 1 + least.width()));
    }
    if (edges & Qt::TopEdge) {
        target.setTop(std::min(target.top() + delta.y(), target.bottom() + 1 - least.height()));
    }
    if (edges & Qt::BottomEdge) {
        target.setBottom(std::max(target.bottom() + delta.y(), target.top() - 1 + least.height()));
    }
    setGeometry(target);
}

bool FloatingWindow::HandleGestureEvent(QEvent& event) {
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    const QPoint pointer = mouse.globalPosition().toPoint();
    if (event.type() == QEvent::MouseButtonRelease) {
        if (mouse.button() == gesture_->button) {
            gesture_.reset();
        }
        return true;
    }
    if (gesture_->following) {
        Follow(pointer);
    } else if ((pointer - gesture_->pressedAt).manhattanLength() >=
               QApplication::startDragDistance()) {
        StartFollowing(pointer);
    }
    return true;
}

bool FloatingWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseMove ||
                       type == QEvent::MouseButtonRelease;
    if (!mouse) {
        return QWidget::eventFilter(watched, event);
    }
    if (gesture_ && watched == gesture_->source && type != QEvent::MouseButtonPress) {
        return HandleGestureEvent(*event);
    }
    if (watched != this) {
        return QWidget::eventFilter(watched, event);
    }
    // The window's own surface is the sizing frame: the client area covers the rest.
    const auto& onFrame = static_cast<const QMouseEvent&>(*event);
    const Qt::Edges edges = FrameEdgesAt(onFrame.position().toPoint());
    if (edges == Qt::Edges()) {
        return false; // passed on from the client area
    }
    if (type == QEvent::MouseMove) {
        setCursor(CursorFor(edges));
        return false;
    }
    if (type == QEvent::MouseButtonPress) {
        // Like a system sizing frame, it answers the left button only; other buttons
        // drag the window from there as from the drag area.
        BeginGesture(*this, onFrame, onFrame.button() == Qt::LeftButton ? edges : Qt::Edges());
        return true;
    }
    return false;
}

void FloatingWindow::closeEvent(QCloseEvent* event) {
    event->setAccepted(AcceptsClose());
}
