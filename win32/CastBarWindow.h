// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/CastBar.h"
#include "trainer/look/CastBarLook.h"
#include "win32/FloatingWindow.h"

// A cast bar in a floating window of its own, filling the client area, painted as the
// engine's look for it says (trainer/look/CastBarLook.h). A press of any mouse button
// on the bar drags the window.
class CastBarWindow final : public FloatingWindow {
public:
    CastBarWindow(POINT place, SIZE clientSize, const trainer::CastBar& bar);

    // Called after every change of the bar: repaints only what the look says changed.
    void Refresh();

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc, const RECT& client) override;
    void BarMouseDown(UINT press, WPARAM pressParam); // pbMobCastMouseDown, pbCharCastMouseDown

    const trainer::CastBar& bar_; // pbMobCast, pbCharCast
    trainer::look::ShownBar shown_;
};
