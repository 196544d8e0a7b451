// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/Settings.h"
#include "trainer/look/MainWindowLook.h"
#include "win32/Window.h"

#include <functional>
#include <string>

// A numeric setting that changes only by stepping: the small spin buttons, the Up and
// Down keys and the mouse wheel step by the setting's step; the fast buttons (when
// shown, left and right of the small ones) and Page Up / Page Down by its large step.
// A held button steps at once, again after 400 ms, then every 100 ms. Typed characters
// are refused with a beep; deleting, cutting and pasting do nothing. Every step that
// changes the value is reported, once, with the new value already in place; a step at
// a bound changes nothing and reports nothing.
class SpinEdit final : public Window {
public:
    static constexpr int kHeight = trainer::look::kSpinEditHeight;
    static constexpr UINT kRepeatDelayMs = 400;
    static constexpr UINT kRepeatIntervalMs = 100;

    SpinEdit(HWND parent, int controlId, const trainer::SettingRule& rule, bool withFastButtons,
             POINT topLeft, int width, HFONT font, std::function<void(double)> changed);

    double Value() const { return value_; }
    // Shows `value` without reporting it: a value the program sets, not a step.
    void SetValue(double value);

private:
    enum class Part { None, Text, FastDown, Up, Down, FastUp };

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Step(double delta);
    void StepFor(Part part);
    void Press(POINT point);
    void Release();
    void Paint(HDC dc, const RECT& client) override;
    void PaintButton(HDC dc, Part part) const;
    RECT PartRect(Part part) const;
    Part PartAt(POINT point) const;

    trainer::SettingRule rule_;
    bool withFastButtons_;
    std::function<void(double)> changed_;
    double value_;
    wchar_t decimalSeparator_;
    int wheelRemainder_ = 0;
    Part pressed_ = Part::None;
    bool pointerOnPressed_ = false;
};
