// SPDX-License-Identifier: MIT
#include "qt/uMobProgressBar.h"

#include "qt/uMain.h"

#include <QVBoxLayout>

// Builds the mob's bar window around a cast bar that fills it, turns a press on the bar into a
// window drag, and passes each tick of tMob to the trainer.
TfMobProgressBar::TfMobProgressBar(TfMain& main)
    : FloatingWindow({498, 516}, {236, 24}, Qt::white), pbMobCast(new CastBarWidget(this)),
      tMob(new TPrecisionTimer(this)), fMain_(main), tMobAdapter_(*tMob) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pbMobCast);
    AddSizingFrameOver(*pbMobCast);
    connect(pbMobCast, &CastBarWidget::MouseDown, this, &TfMobProgressBar::pbMobCastMouseDown);
    tMob->SetOnTimer([this](TPrecisionTimer&) { tMobTimer(); });
    show();
}

void TfMobProgressBar::pbMobCastMouseDown(const QMouseEvent& event) {
    DragWindow(*pbMobCast, event);
}

void TfMobProgressBar::tMobTimer() {
    // The main window makes its trainer after this window, so tMob must not tick before then.
    fMain_.Trainer().OnMobTick();
}
