// SPDX-License-Identifier: MIT
#include "qt/CastBarWindow.h"

#include "qt/CastBarWidget.h"
#include "qt/LookTypes.h"
#include "trainer/look/CastBarLook.h"

#include <QVBoxLayout>

// Puts one cast bar widget into the client area of a floating window and turns presses on that
// widget into drags of the window. The model is not stored here: Bar() asks the widget for it, so
// both work on the same one.
CastBarWindow::CastBarWindow(WindowSystem& windowSystem, trainer::CastBar& model, QPoint position,
                             QSize clientSize, const char* barName)
    : FloatingWindow(windowSystem, position, clientSize,
                     ToQColor(trainer::look::kBarWindowBackground)),
      bar_(new CastBarWidget(model, &ClientArea())) {
    bar_->setObjectName(QLatin1String(barName));
    auto* layout = new QVBoxLayout(&ClientArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar_);
    connect(bar_, &CastBarWidget::pressed, this,
            [this](const QMouseEvent& press) { DragWindow(*bar_, press); });
}

trainer::CastBar& CastBarWindow::Bar() {
    return bar_->Model();
}
