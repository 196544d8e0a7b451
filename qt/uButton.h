// SPDX-License-Identifier: MIT
#pragma once

#include "qt/BitmapButton.h"
#include "qt/FloatingWindow.h"

class TfMain;

// The cure button, floating above other windows. The window's surface right of the
// button is the handle for dragging it.
class TfButton : public FloatingWindow {
    Q_OBJECT

public:
    explicit TfButton(TfMain& main);

    BitmapButton* sbCure;

    void FormCreate();
    void FormMouseDown(const QMouseEvent& event);
    void sbCureMouseDown();
    void sbCureClick();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void StartCure();

    TfMain& fMain_;
};
