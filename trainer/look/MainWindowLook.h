// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/Settings.h"
#include "trainer/desktop/PixelRect.h"
#include "trainer/look/Rgb.h"

#include <array>
#include <span>
#include <string_view>

// The main window as the design draws it: every control's place in design pixels (at
// 96 dpi, inside the window's client area), its text, its colours. Both frontends build
// their controls from this table and add only what their toolkit measures.
namespace trainer::look {

enum class MainControl {
    MobLabel,          // Label1
    RepeatBox,         // cbDoCast
    PauseEdit,         // sePause
    MobCastTimeLabel,  // Label2
    MobCastTimeEdit,   // seMobCast
    CharLabel,         // Label4
    CharCastTimeLabel, // Label5
    CharCastTimeEdit,  // seCharCast
    ReuseTimeLabel,    // Label7
    ReuseTimeEdit,     // seReuse
    ResultLabel,       // Label10
    StatisticsLabel,   // Label8
    StatisticsList,    // veStat
    ResetButton,       // bbClearStat
    CopyButton,        // BitBtn1
    CreditLabel,       // Label9
};

enum class ControlKind { Label, CheckBox, SpinEdit, ValueList, Button };

struct ControlLook {
    MainControl control;
    ControlKind kind;
    // The role name tests find the control by.
    std::string_view role;
    PixelRect place;
    std::string_view text; // UTF-8; a label's, a box's or a button's caption
    // A label's or the repeat box's text; the others keep their toolkit's colours.
    Rgb textColour;
    // A label whose text needs more room than its place takes it, to the right, rather
    // than lose part of a word in a stand-in face; a fixed one clips its text.
    bool growsWithText;
    // A spin edit's stepping, and whether it has the fast buttons.
    const SettingRule* setting;
    bool fastButtons;
};

// Every control, in the order they are made.
std::span<const ControlLook> MainControls();
const ControlLook& Look(MainControl control);

// The controls that take the focus, in the order Tab moves it; the first gets the
// focus when the window is first activated.
inline constexpr std::array kTabOrder{
    MainControl::RepeatBox,        MainControl::PauseEdit,     MainControl::MobCastTimeEdit,
    MainControl::CharCastTimeEdit, MainControl::ReuseTimeEdit, MainControl::StatisticsList,
    MainControl::ResetButton,      MainControl::CopyButton,
};

// The window's own look: its background, and the face of every text in it.
inline constexpr Rgb kMainBackground = kBlack;
inline constexpr FontLook kMainFont{"MS Sans Serif", 11};

// The spin edits' and the repeat box's height: the design gives only their widths.
inline constexpr int kSpinEditHeight = 21;

// The statistics list: its two columns and its cells' colours.
struct StatisticsListLook {
    std::string_view nameTitle;
    std::string_view valueTitle;
    int nameWidth;
    int valueWidth;
    Rgb cellBackground;
    Rgb cellText;
};
inline constexpr StatisticsListLook kStatisticsList{"Показатель", "Значение", 200,
                                                    107,          kBlack,     kWhite};

} // namespace trainer::look
