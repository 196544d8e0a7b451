// SPDX-License-Identifier: MIT
#pragma once

#include "qt/CastBarWidget.h"
#include "qt/FloatingWindow.h"

// The character's cast bar, floating above other windows. Its timer is the main
// window's tChar.
class TfCharProgressBar : public FloatingWindow {
    Q_OBJECT

public:
    TfCharProgressBar();

    CastBarWidget* pbCharCast;

    void pbCharCastMouseDown(const QMouseEvent& event);
};
