// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/CastBar.h"
#include "win32/FloatingWindow.h"

#include <string>

// A cast bar in a floating window of its own, filling the client area: red from the
// left in proportion Position / Max over the window's white, and the bar's text
// centred in "Tahoma" 15 design pixels high, drawn in the inverse of what lies under it (black over
// white, cyan over red). A press of any mouse button on the bar drags the window.
class CastBarWindow final : public FloatingWindow {
public:
    CastBarWindow(POINT place, SIZE clientSize, const trainer::CastBar& bar);

    // Called after every change of the bar. A long cast moves the fill by a fraction of
    // a pixel on most ticks, so only what is drawn differently is repainted: the columns
    // the fill's edge has crossed, or the whole bar when the text is new.
    void Refresh();

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc, const RECT& client) override;
    void BarMouseDown(UINT press, WPARAM pressParam); // pbMobCastMouseDown, pbCharCastMouseDown
    int FilledWidth() const;

    const trainer::CastBar& bar_; // pbMobCast, pbCharCast
    // What the bar shows once the repaints asked for so far are done.
    int shownFill_ = 0;
    std::string shownText_;
};
