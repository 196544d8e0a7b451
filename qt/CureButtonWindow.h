// SPDX-License-Identifier: MIT
#pragma once

#include "qt/FloatingWindow.h"

class BitmapButton;

// The cure button, floating above other windows. The window's surface right of the
// button is the handle for dragging it.
class CureButtonWindow : public FloatingWindow { // TfButton
    Q_OBJECT

public:
    explicit CureButtonWindow(WindowSystem& windowSystem);

    // Locked (disabled, greyed) while the cure's reuse time runs.
    void SetCureEnabled(bool enabled);

    // The window's own surface right of the button, inside the sizing frame, which drags
    // the window; in pixels from the window's outer top-left corner.
    QRect DragHandle() const;

signals:
    // A press of any mouse button on the cure button, or its click.
    void cureRequested();

protected:
    void mousePressEvent(QMouseEvent* event) override; // FormMouseDown

private:
    BitmapButton* cureButton_; // sbCure
};
