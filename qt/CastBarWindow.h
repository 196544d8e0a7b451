// SPDX-License-Identifier: MIT
#pragma once

#include "qt/FloatingWindow.h"
#include "trainer/CastBar.h"

class CastBarWidget;

// A floating window holding one cast bar, which fills its client area and is its drag
// area. The bar shows the CastBar model the trainer moves.
class CastBarWindow : public FloatingWindow {
    Q_OBJECT

public:
    trainer::CastBar& Bar();

protected:
    // `model` must outlive the window; `barName` is the bar's object name, for tests.
    CastBarWindow(WindowSystem& windowSystem, trainer::CastBar& model, QPoint position,
                  QSize clientSize, const char* barName);

private:
    CastBarWidget* bar_;
};
