// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QWidget>

// What the three small windows share: no border and no caption, above other programs'
// windows only while this program is active, a sizing frame whose edges resize the
// window with the system's own resize, a move with the system's own move from a press
// of any mouse button on the window's drag area, and a close request that leaves them
// open.
//
// The window is exactly its client area. The sizing frame is a band of kFrameWidth
// pixels along its edges, laid over the drag areas only: a press there resizes instead
// of dragging, and the pointer shows which way. Controls that are no drag area (the
// cure button) keep all of their presses.
class FloatingWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kFrameWidth = 4;

    // `position` is the window's top-left corner on the screen.
    FloatingWindow(QPoint position, QSize clientSize, const QColor& background);

    // Moves the window as if its caption were dragged, following the mouse until the
    // pressed button comes up. `source` is the widget that received `press`.
    void DragWindow(QWidget& source, const QMouseEvent& press);

    // The answer to every close request, the system's included: the window stays open.
    bool FormCloseQuery() const { return false; }

    void setVisible(bool visible) override;

protected:
    // Lays the sizing frame over `dragArea`, a child of this window whose presses drag
    // it. The window's own surface always has it.
    void AddSizingFrameOver(QWidget& dragArea);

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Qt::Edges FrameEdgesAt(const QWidget& area, QPointF position) const;
    void TakePositionFrom(const QWidget& source, const QMouseEvent& press);
    void EndManualDrag();

    void UpdateStayOnTop();

    QPoint createdAt_;
    // From the first move or resize on, Qt knows where the window is.
    bool placedByUser_ = false;
    // Set while the window follows the mouse itself because no window manager could.
    QPointer<QWidget> manualDragSource_;
    QPoint manualDragGrab_;
};
