// SPDX-License-Identifier: MIT
#include "qt/FloatingWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWindow>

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

FloatingWindow::FloatingWindow(QPoint position, QSize clientSize, const QColor& background)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), createdAt_(position) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, background);
    setPalette(palette);
    setAutoFillBackground(true);
    setMinimumSize(2 * kFrameWidth + 1, 2 * kFrameWidth + 1);
    setGeometry(QRect(position, clientSize));
    AddSizingFrameOver(*this);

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
    }
}

void FloatingWindow::AddSizingFrameOver(QWidget& dragArea) {
    dragArea.setMouseTracking(true);
    dragArea.installEventFilter(this);
}

Qt::Edges FloatingWindow::FrameEdgesAt(const QWidget& area, QPointF position) const {
    const QPoint point = area.mapTo(this, position.toPoint());
    // A press that reaches the window from a control of its own (a disabled one passes
    // its presses up) lies on that control, not on the frame.
    if (&area == this && childAt(point) != nullptr) {
        return {};
    }
    Qt::Edges edges;
    edges.setFlag(Qt::LeftEdge, point.x() < kFrameWidth);
    edges.setFlag(Qt::RightEdge, point.x() >= width() - kFrameWidth);
    edges.setFlag(Qt::TopEdge, point.y() < kFrameWidth);
    edges.setFlag(Qt::BottomEdge, point.y() >= height() - kFrameWidth);
    return edges;
}

void FloatingWindow::setVisible(bool visible) {
    // Qt's idea of a new window's position can be stale (0,0 while the window manager put
    // the window where it was asked to) until the window is first moved. Shown again
    // after a hide, it would then open at 0,0.
    if (visible && isHidden() && !placedByUser_) {
        move(createdAt_);
    }
    QWidget::setVisible(visible);
}

void FloatingWindow::TakePositionFrom(const QWidget& source, const QMouseEvent& press) {
    // A system move or resize starts from where Qt believes the window is; with a stale
    // position it would start with a jump. The press says where the window really is.
    const QPoint actual =
        press.globalPosition().toPoint() - source.mapTo(this, press.position().toPoint());
    if (actual != pos()) {
        move(actual);
    }
    placedByUser_ = true;
}

void FloatingWindow::DragWindow(QWidget& source, const QMouseEvent& press) {
    EndManualDrag();
    TakePositionFrom(source, press);
    // Qt tells the window manager that the move is held by the left button, so a move
    // held by another would not end when that button comes up: those the window runs
    // itself, as it does when there is no window manager to run any.
    if (press.button() == Qt::LeftButton && windowHandle() != nullptr &&
        windowHandle()->startSystemMove()) {
        return;
    }
    manualDragSource_ = &source;
    manualDragGrab_ = source.mapTo(this, press.position().toPoint());
}

void FloatingWindow::EndManualDrag() {
    manualDragSource_ = nullptr;
}

bool FloatingWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* area = qobject_cast<QWidget*>(watched);
    if (area == nullptr) {
        return QWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto& move = static_cast<const QMouseEvent&>(*event);
        if (area == manualDragSource_) {
            this->move(move.globalPosition().toPoint() - manualDragGrab_);
            return true;
        }
        area->setCursor(CursorFor(FrameEdgesAt(*area, move.position())));
        break;
    }
    case QEvent::MouseButtonRelease:
        if (area == manualDragSource_) {
            EndManualDrag();
            return true;
        }
        break;
    case QEvent::MouseButtonPress: {
        const auto& press = static_cast<const QMouseEvent&>(*event);
        // Like a system sizing frame, it answers the left button only; other buttons
        // drag the window from there as from the rest of the drag area.
        const Qt::Edges edges = FrameEdgesAt(*area, press.position());
        if (press.button() == Qt::LeftButton && edges != Qt::Edges() && windowHandle() != nullptr) {
            TakePositionFrom(*area, press);
            windowHandle()->startSystemResize(edges);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void FloatingWindow::closeEvent(QCloseEvent* event) {
    event->setAccepted(FormCloseQuery());
}
