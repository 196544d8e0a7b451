// SPDX-License-Identifier: MIT
#include "trainer/look/MainWindowLook.h"

#include "trainer/Design.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

using trainer::PixelRect;
using namespace trainer::look;

// One row of the table of looks: the control to ask for, and what its entry must hold.
struct ExpectedControl {
    const char* what;
    MainControl control;
    ControlKind kind;
    const char* role;
    PixelRect place;
    std::string text;
    Rgb textColour;
};

// Each row is looked up by its control and compared field by field. The rows are a selection of
// the controls; the spin edits have a table of their own, and the test over MainControls() counts
// the whole set.
TEST(MainWindowLook, GivesEachControlItsDesignPlaceTextAndColour) {
    const ExpectedControl cases[] = {
        {"the mob's heading",
         MainControl::MobLabel,
         ControlKind::Label,
         "mobLabel",
         {28, 20, 24, 13},
         "Моб:",
         {255, 255, 0}},
        {"the repeat box, as high as the edit beside it",
         MainControl::RepeatBox,
         ControlKind::CheckBox,
         "repeatBox",
         {28, 36, 121, 21},
         "Кастует с паузой",
         {255, 255, 0}},
        {"the reuse time's name",
         MainControl::ReuseTimeLabel,
         ControlKind::Label,
         "reuseTimeLabel",
         {28, 144, 77, 13},
         "Время повтора",
         {255, 255, 0}},
        {"the result, with room up to the reset button",
         MainControl::ResultLabel,
         ControlKind::Label,
         "resultLabel",
         {32, 188, 380, 13},
         "",
         {255, 0, 0}},
        {"the statistics list",
         MainControl::StatisticsList,
         ControlKind::ValueList,
         "statisticsList",
         {260, 28, 309, 157},
         "",
         {255, 255, 255}},
        {"the reset button",
         MainControl::ResetButton,
         ControlKind::Button,
         "resetButton",
         {412, 192, 75, 25},
         "Сбросить",
         {0, 0, 0}},
        {"the copy button",
         MainControl::CopyButton,
         ControlKind::Button,
         "copyButton",
         {492, 192, 75, 25},
         "Копировать",
         {0, 0, 0}},
        {"the credit, in teal",
         MainControl::CreditLabel,
         ControlKind::Label,
         "creditLabel",
         {4, 240, 175, 13},
         "Тренировка снятия дотов",
         {0, 128, 128}},
    };
    for (const ExpectedControl& expected : cases) {
        SCOPED_TRACE(expected.what);
        const ControlLook& look = Look(expected.control);
        // The entry must name the control it was asked for, so a lookup that lands on a
        // neighbour's entry is reported as such and not only as a wrong place or text.
        EXPECT_EQ(look.control, expected.control);
        EXPECT_EQ(look.kind, expected.kind);
        EXPECT_EQ(look.role, expected.role);
        EXPECT_EQ(look.place, expected.place);
        EXPECT_EQ(look.text, expected.text);
        // A button's text colour is not compared, so the black in the button rows above is there
        // only to fill the field.
        if (expected.kind != ControlKind::Button) {
            EXPECT_EQ(look.textColour, expected.textColour);
        }
    }
}

// One row for a spin edit: its place, the limits and start value of the setting behind it, and
// whether it has the fast buttons.
struct ExpectedEdit {
    const char* what;
    MainControl control;
    PixelRect place;
    double min;
    double max;
    double startValue;
    bool fastButtons;
};

// The edits carry no limits of their own in the look: they point to a setting, and the limits are
// read through that pointer.
TEST(MainWindowLook, PlacesTheSpinEditsWithTheirSettingsStepping) {
    const ExpectedEdit cases[] = {
        {"the pause, narrow and without fast buttons",
         MainControl::PauseEdit,
         {144, 36, 57, 21},
         1,
         120,
         3,
         false},
        {"the mob's cast time", MainControl::MobCastTimeEdit, {144, 64, 105, 21}, 1, 20, 6, true},
        {"the cure's cast time",
         MainControl::CharCastTimeEdit,
         {144, 116, 105, 21},
         0.1,
         20,
         0.5,
         true},
        {"the reuse time", MainControl::ReuseTimeEdit, {144, 140, 105, 21}, 0.1, 20, 2.5, true},
    };
    for (const ExpectedEdit& expected : cases) {
        SCOPED_TRACE(expected.what);
        const ControlLook& look = Look(expected.control);
        EXPECT_EQ(look.kind, ControlKind::SpinEdit);
        EXPECT_EQ(look.place, expected.place);
        // ASSERT and not EXPECT, because the next lines go through the pointer. A null one ends
        // the whole test here, so the rows after it are not tried.
        ASSERT_NE(look.setting, nullptr);
        // Limits such as 0.1 have no exact binary form, so the doubles are compared with the few
        // units in the last place that EXPECT_DOUBLE_EQ allows.
        EXPECT_DOUBLE_EQ(look.setting->Min, expected.min);
        EXPECT_DOUBLE_EQ(look.setting->Max, expected.max);
        EXPECT_DOUBLE_EQ(look.setting->Default, expected.startValue);
        EXPECT_EQ(look.fastButtons, expected.fastButtons);
    }
}

TEST(MainWindowLook, LetsOnlyTheCreditClipItsText) {
    for (const ControlLook& look : MainControls()) {
        if (look.kind == ControlKind::Label) {
            // For a label the flag must be true, except for the credit, where it must be false.
            // Controls of other kinds are passed over.
            EXPECT_EQ(look.growsWithText, look.control != MainControl::CreditLabel) << look.role;
        }
    }
}

TEST(MainWindowLook, ListsEveryControlOnceInsideTheWindow) {
    std::set<MainControl> seen;
    // The set holds views and not copies, so the text of the roles has to outlive the loop.
    std::set<std::string_view> roles;
    // The window's inside with its origin at 0, 0, the same origin the controls' places are
    // measured from.
    const PixelRect client{0, 0, trainer::design::kMainWindowSize.Width,
                           trainer::design::kMainWindowSize.Height};
    for (const ControlLook& look : MainControls()) {
        // insert gives false in second when the value was there already, which is how a control or
        // a role listed twice is found.
        EXPECT_TRUE(seen.insert(look.control).second) << look.role << " twice";
        EXPECT_TRUE(roles.insert(look.role).second) << look.role << " named twice";
        // Cutting a place to the window leaves it unchanged only if it lies wholly inside; a
        // control one pixel over the edge comes back smaller and fails.
        EXPECT_EQ(trainer::Intersection(look.place, client), look.place)
            << look.role << " reaches out of the window";
    }
    // Duplicates were refused above, so the size of the set is the number of different controls. A
    // control added to the design or taken from it has to change this number too.
    EXPECT_EQ(seen.size(), 16U) << "the design has 16 controls";
}

TEST(MainWindowLook, TabsThroughEveryControlButTheLabelsOnceFromTheRepeatBox) {
    EXPECT_EQ(kTabOrder.front(), MainControl::RepeatBox);
    std::set<MainControl> tabbed(kTabOrder.begin(), kTabOrder.end());
    // The set drops repeats, so it is as large as the tab order only if no control comes twice.
    EXPECT_EQ(tabbed.size(), kTabOrder.size()) << "a control comes twice";
    for (const ControlLook& look : MainControls()) {
        // No label may be in the tab order and every other control must be. With the check for
        // repeats above, that makes each of them a stop exactly once.
        EXPECT_EQ(tabbed.count(look.control), look.kind == ControlKind::Label ? 0U : 1U)
            << look.role;
    }
}

TEST(MainWindowLook, DrawsTheStatisticsWhiteOnBlackUnderTheirTwoTitles) {
    EXPECT_EQ(kStatisticsList.nameTitle, "Показатель");
    EXPECT_EQ(kStatisticsList.valueTitle, "Значение");
    // The two columns take 200 + 107 = 307 pixels, two fewer than the 309 the list is placed with,
    // so a change to one of these widths has to be weighed against the list's own.
    EXPECT_EQ(kStatisticsList.nameWidth, 200);
    EXPECT_EQ(kStatisticsList.valueWidth, 107);
    EXPECT_EQ(kStatisticsList.cellBackground, (Rgb{0, 0, 0}));
    EXPECT_EQ(kStatisticsList.cellText, (Rgb{255, 255, 255}));
    EXPECT_EQ(kMainBackground, (Rgb{0, 0, 0}));
    EXPECT_EQ(kMainFont.face, "MS Sans Serif");
    EXPECT_EQ(kMainFont.pixelHeight, 11);
}

} // namespace
