// SPDX-License-Identifier: MIT
#include "trainer/look/MainWindowLook.h"

#include <algorithm>
#include <stdexcept>

namespace trainer::look {

namespace {

using enum MainControl;
using enum ControlKind;

// Keeps the main window's controls in one constant table, built by small helpers that give neutral
// values to the fields a kind of control does not use. MainControls hands out the whole table in
// its order, and Look searches it for a single control. Both refer to static storage, so what they
// return stays valid for the whole run.
constexpr ControlLook LabelAt(MainControl control, std::string_view role, PixelRect place,
                              std::string_view text, Rgb colour, bool grows = true) {
    return {control, Label, role, place, text, colour, grows, nullptr, false};
}

// The table keeps the address of `setting`, not a copy, so the rule must have static storage; a
// temporary would leave the pointer dangling.
constexpr ControlLook EditAt(MainControl control, std::string_view role, int left, int top,
                             int width, const SettingRule& setting, bool fastButtons) {
    return {control, SpinEdit, role,       {left, top, width, kSpinEditHeight}, {}, kBlack,
            false,   &setting, fastButtons};
}

constexpr ControlLook ButtonAt(MainControl control, std::string_view role, PixelRect place,
                               std::string_view text) {
    return {control, Button, role, place, text, kBlack, false, nullptr, false};
}

// The rows are filled by position, so a field added to ControlLook or moved in it must be followed
// in the helpers and in the two rows written out by hand.
constexpr ControlLook kControls[] = {
    LabelAt(MobLabel, "mobLabel", {28, 20, 24, 13}, "Моб:", kYellow),
    {RepeatBox,
     CheckBox,
     "repeatBox",
     {28, 36, 121, kSpinEditHeight},
     "Кастует с паузой",
     kYellow,
     false,
     nullptr,
     false},
    EditAt(PauseEdit, "pauseEdit", 144, 36, 57, kPauseRule, false),
    LabelAt(MobCastTimeLabel, "mobCastTimeLabel", {28, 68, 80, 13}, "Скорость каста", kYellow),
    EditAt(MobCastTimeEdit, "mobCastTimeEdit", 144, 64, 105, kMobCastRule, true),
    LabelAt(CharLabel, "charLabel", {28, 100, 29, 13}, "Перс:", kYellow),
    LabelAt(CharCastTimeLabel, "charCastTimeLabel", {28, 120, 80, 13}, "Скорость каста", kYellow),
    EditAt(CharCastTimeEdit, "charCastTimeEdit", 144, 116, 105, kCharCastRule, true),
    LabelAt(ReuseTimeLabel, "reuseTimeLabel", {28, 144, 77, 13}, "Время повтора", kYellow),
    EditAt(ReuseTimeEdit, "reuseTimeEdit", 144, 140, 105, kReuseRule, true),
    // Sized to the trainer's verdict, which grows to the right up to the reset button.
    LabelAt(ResultLabel, "resultLabel", {32, 188, 412 - 32, 13}, "", kRed),
    LabelAt(StatisticsLabel, "statisticsLabel", {260, 8, 58, 13}, "Статистика", kYellow),
    {StatisticsList,
     ValueList,
     "statisticsList",
     {260, 28, 309, 157},
     "",
     kWhite,
     false,
     nullptr,
     false},
    ButtonAt(ResetButton, "resetButton", {412, 192, 75, 25}, "Сбросить"),
    ButtonAt(CopyButton, "copyButton", {492, 192, 75, 25}, "Копировать"),
    LabelAt(CreditLabel, "creditLabel", {4, 240, 175, 13}, "Тренировка снятия дотов", kTeal, false),
};

} // namespace

std::span<const ControlLook> MainControls() {
    return kControls;
}

const ControlLook& Look(MainControl control) {
    // Matches on the control's value instead of indexing by it, so the rows may be reordered
    // without breaking the lookup.
    const auto* found =
        std::find_if(std::begin(kControls), std::end(kControls),
                     [control](const ControlLook& look) { return look.control == control; });
    // Reached when an enumerator has no row, which is a mistake in the program and not in its
    // input; the throw also keeps the end pointer from being dereferenced.
    if (found == std::end(kControls)) {
        throw std::logic_error("a main window control with no look");
    }
    return *found;
}

} // namespace trainer::look
