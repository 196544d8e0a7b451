// SPDX-License-Identifier: MIT
#include "qt/uCharProgressBar.h"

#include <QVBoxLayout>

// One cast bar covers the whole window without margins, so a press lands on the bar, not the
// window, and the bar's MouseDown signal starts the drag.
TfCharProgressBar::TfCharProgressBar()
    : FloatingWindow({497, 593}, {234, 25}, Qt::white), pbCharCast(new CastBarWidget(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pbCharCast);
    AddSizingFrameOver(*pbCharCast);
    connect(pbCharCast, &CastBarWidget::MouseDown, this, &TfCharProgressBar::pbCharCastMouseDown);
    show();
}

void TfCharProgressBar::pbCharCastMouseDown(const QMouseEvent& event) {
    DragWindow(*pbCharCast, event);
}
