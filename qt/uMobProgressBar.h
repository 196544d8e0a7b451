// SPDX-License-Identifier: MIT
#pragma once

#include "timing/PrecisionTimer.h"
#include "qt/CastBarWidget.h"
#include "qt/FloatingWindow.h"
#include "qt/PrecisionTimerAdapter.h"

class TfMain;

// The mob's cast bar, floating above other windows, with the timer that advances it.
class TfMobProgressBar : public FloatingWindow {
    Q_OBJECT

public:
    explicit TfMobProgressBar(TfMain& main);

    CastBarWidget* pbMobCast;
    TPrecisionTimer* tMob;

    void pbMobCastMouseDown(const QMouseEvent& event);
    void tMobTimer();

    trainer::Timer& tMobSwitch() { return tMobAdapter_; }

private:
    TfMain& fMain_;
    PrecisionTimerAdapter tMobAdapter_;
};
