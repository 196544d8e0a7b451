// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QWidget>
#include <optional>

class WindowSystem;

// What the three small windows share: no border and no caption, above other programs'
// windows only while this program is active, a sizing frame around the client area
// whose edges resize the window, a move from a press of any mouse button on the
// window's drag area, and a close request that leaves them open.
//
// The sizing frame is a band kFrameWidth pixels wide around the client area, so a
// window is its client size plus the frame on each side. A press of the left button
// there resizes the window; a press of another button there drags it, as a press
// anywhere on the drag area does.
//
// Moves and resizes are the window system's own (an X11 window manager, a Wayland
// compositor) where it takes them and the left button holds them (it ends them when
// that button comes up); otherwise the window follows the pointer itself. Either begins only once
// the pointer has moved the platform's drag distance with the button held, so a click, however
// quick, moves nothing.
class FloatingWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kFrameWidth = 4;

    // `position` is the window's outer top-left corner on the screen, `clientSize` the
    // size of the area inside its sizing frame. `windowSystem` must outlive the window.
    FloatingWindow(WindowSystem& windowSystem, QPoint position, QSize clientSize,
                   const QColor& background);

    // Where the window's content goes: the area inside the sizing frame. Presses that
    // no control there takes (on its own surface, on a disabled control) reach the
    // window's mousePressEvent.
    QWidget& ClientArea() { return *clientArea_; }

    // Drags the window by a press of any mouse button on `source`, a widget of this
    // window that got `press`: the window follows the pointer until that button comes
    // up.
    void DragWindow(QWidget& source, const QMouseEvent& press);

    // The answer to every close request, the system's included: the window stays open.
    bool AcceptsClose() const { return false; } // FormCloseQuery

    // Puts the window, before it is first shown, at `place` (its outer rectangle): it
    // opens there, as it would at the place it was created with.
    void PlaceAt(const QRect& place);
    // Where the window is, its outer rectangle. Until the user has moved or resized it,
    // Qt's idea of its position may be stale (see setVisible), and the place it was put
    // at is where it is.
    QRect Place() const;
    // Moves the window's outer top-left corner to `position`. Until the user has placed
    // it, the window opens there again after a hide, as at a place it was put at.
    void MoveTo(QPoint position);

    void setVisible(bool visible) override;

    // Raises the window where nothing stacks it above the program's main window (X11
    // without a window manager), so that the main window, mapped or raised after it, does not
    // cover it. Called after the main window was shown or raised.
    void RaiseAboveMainWindow();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // One press and what follows it, until its button comes up.
    struct Gesture {
        QPointer<QWidget> source; // the widget the mouse's events go to meanwhile
        Qt::MouseButton button;
        Qt::Edges edges; // the frame's edges it resizes; none for a move
        QPoint pressedAt;
        QRect startGeometry;
        bool following = false; // the window follows the pointer itself
    };

    Qt::Edges FrameEdgesAt(QPoint position) const;
    void TakePositionFrom(const QWidget& source, const QMouseEvent& press);
    void BeginGesture(QWidget& source, const QMouseEvent& press, Qt::Edges edges);
    bool HandleGestureEvent(QEvent& event);
    void StartFollowing(QPoint pointer);
    void Follow(QPoint pointer);
    bool HandToWindowSystem();
    void UpdateStayOnTop();
    void RestrictWindowManagerActions();

    WindowSystem& windowSystem_;
    QWidget* clientArea_;
    QPoint createdAt_;
    // Where the program last put the window, until the user moves or resizes it.
    std::optional<QRect> putAt_;
    // From the first move or resize on, Qt knows where the window is.
    bool placedByUser_ = false;
    std::optional<Gesture> gesture_;
};
