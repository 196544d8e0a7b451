// SPDX-License-Identifier: MIT
#pragma once

#include "win32/Window.h"

// What the three small windows share: no border and no caption, a sizing frame, above
// other programs' windows only while this program is active, a move with the system's
// own move loop from a press of any mouse button on the drag area, a close request
// that leaves them open, and no maximizing. They stay off the taskbar and out of the
// task switcher; the program hides and shows them with the main window.
class FloatingWindow : public Window {
public:
    // Shows the window without taking the activation from the window that has it.
    void ShowFloating();
    // Above other programs' windows, or back among them (while this program is not
    // active, and while one of its message boxes is open).
    void SetStayOnTop(bool onTop);
    // The smallest size the settings file may keep (see DesignOuterSize): the frame at
    // 96 dpi around one client pixel.
    SIZE SmallestSize() const;
    // The window's outer size as it would be at 96 dpi: its client area in design
    // pixels within the frame it has at 96 dpi. That is how the settings file keeps the
    // size, so that it means the same at every scaling. The client area stays a whole
    // number of design pixels scaled (a resize moves the edge in those steps), so a size
    // kept at any scaling comes back exactly at that scaling.
    SIZE DesignOuterSize() const;
    // The window's outer size at its present DPI for a size kept as DesignOuterSize.
    SIZE OuterSizeFor(SIZE designOuter) const;

protected:
    FloatingWindow() = default;

    // The creation parameters of a window with its top-left corner at `place` and a
    // client area of `clientSize` (the sizing frame lies around it).
    static CreateParams FloatingParams(const wchar_t* className, HBRUSH background, POINT place,
                                       SIZE clientSize);

    // Moves the window as if its caption were dragged, following the mouse until the
    // pressed button comes up. `press` is the button's press message (WM_LBUTTONDOWN...)
    // and its wParam. A press whose button is already up again (a quick click) moves
    // nothing.
    void DragWindow(UINT press, WPARAM pressParam);

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool ButtonStillDown(UINT press, WPARAM pressParam) const;
    // The base's parameters with the sizing frame added, which a borderless window
    // needs in order to be resized by its edges.
    static CreateParams CreateParamsWithSizingFrame(CreateParams params);

    // The frame's width and height together at `dpi`: outer size less client size.
    SIZE FrameSize(UINT dpi) const;
    // Moves the dragged edges of a sizing rectangle so that the client area is a whole
    // number of design pixels scaled.
    void KeepClientOnDesignGrid(WPARAM edge, RECT& sizing) const;

    bool moving_ = false;
};

// Presses of these mouse messages count as a press of "any mouse button".
bool IsButtonPress(UINT message);
