// SPDX-License-Identifier: MIT
#include "trainer/memory/RememberedStateFile.h"

#include "DesignState.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace trainer {
namespace {

// A store held in memory under the same "Group/Name" keys as the file, so a test can hand the
// reader any content and look at exactly what the writer left.
class MapStore : public KeyValueStore {
public:
    MapStore() = default;
    explicit MapStore(std::map<std::string, std::string> values) : values_(std::move(values)) {}

    // A missing key gives nullopt and a key with empty text gives "". The two must stay apart: an
    // absent Cure/Key means the player never chose one, an empty one that the key was taken away.
    std::optional<std::string> Read(const std::string& key) const override {
        const auto found = values_.find(key);
        if (found == values_.end()) {
            return std::nullopt;
        }
        return found->second;
    }
    void Write(const std::string& key, const std::string& text) override { values_[key] = text; }

    // Shows the whole content, so a test can also check that a key was not written.
    const std::map<std::string, std::string>& Values() const { return values_; }

private:
    std::map<std::string, std::string> values_;
};

// The drag areas as the windows have them: a bar all over, the cure button's window
// right of its button, the main window its 20-pixel caption.
const WindowsKeeping kWindows{
    {1, 1,
     [](const PixelRect& p) {
         // Only the top 20 rows count for grabbing. With Top at -15 they reach from -15 to 5, and
         // the five rows left on the screen are not enough.
         return PixelRect{p.Left, p.Top, p.Width, 20};
     }},
    {9, 9, [](const PixelRect& p) { return p; }},
    {9, 9, [](const PixelRect& p) { return p; }},
    {44, 9,
     [](const PixelRect& p) {
         // The button takes the first 43 columns, and the smallest width of 44 leaves one column
         // to drag by. With Left at 1560 the drag area starts at 1603, past a screen 1600 wide, so
         // the place is refused though the button itself could be seen.
         return PixelRect{p.Left + 43, p.Top, p.Width - 43, p.Height};
     }},
    // The history window by its caption, above the area its size measures.
    {100, 50,
     [](const PixelRect& p) {
         // With Top at -25 the caption ends at -5, above the screen, so the place is refused
         // however much of the table below it would show.
         return PixelRect{p.Left, p.Top, p.Width, 20};
     }},
};

// One screen of 1600 by 1000. The upper bounds in the notices come from it, as in "out of range 9
// to 1600" for a width and "9 to 1000" for a height.
const std::vector<PixelRect> kScreens{{0, 0, 1600, 1000}};

// The history window where it is before the user has placed it: its own size, and some
// place the system gave it, which is never remembered for it.
const PixelRect kHistoryOwn{30, 40, 720, 480};

// The defaults given to the reader carry the history window's present place, while the expected
// states start from kDesignState without it. A reader that passed this place on as a remembered
// one would fail the comparison. Its size does serve as the fallback for a bad stored size.
RememberedState WithHistoryOwn() {
    RememberedState defaults = kDesignState;
    defaults.HistoryWindow = kHistoryOwn;
    return defaults;
}

// Reads the given content as if it were the file, with the shared defaults, windows and screen.
// The name passed in is what each notice begins with.
RememberedRead Read(std::map<std::string, std::string> file) {
    return ReadRememberedState(MapStore(std::move(file)), "cure-trainer.ini", WithHistoryOwn(),
                               kWindows, kScreens);
}

// Each row gives a file's content, the state that must come of it and the notices, word for word
// and in order. A value that is refused falls back to its default and leaves the others in force.
TEST(RememberedStateFile, ReadEachStoredFileGivesWhatCanBeTrusted) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> file;
        RememberedState expected;
        std::vector<std::string> notices;
    };
    // A state that differs from the design in its settings and in the places of its four windows,
    // to be matched by movedFile below.
    RememberedState moved = kDesignState;
    moved.Pause = 7;
    moved.MobCast = 2.5;
    moved.CharCast = 1.2;
    moved.Reuse = 15.0;
    // The file gives only Left and Top for this window; 588 by 280 is the design's size, since a
    // stored one is not read.
    moved.MainWindow = {10, 20, 588, 280};
    moved.MobBar = {100, 110, 300, 30};
    // A place partly off the screen is kept as long as enough can be grabbed: from row 990 the bar
    // still shows 10 of its 20 rows on a screen 1000 high.
    moved.CharBar = {-5, 990, 200, 20};
    moved.CureButton = {1400, 900, 120, 41};
    const std::map<std::string, std::string> movedFile{
        {"Settings/Pause", "7"},    {"Settings/MobCast", "2.5"}, {"Settings/CharCast", "1.2"},
        {"Settings/Reuse", "15.0"}, {"MainWindow/Left", "10"},   {"MainWindow/Top", "20"},
        {"MobBar/Left", "100"},     {"MobBar/Top", "110"},       {"MobBar/Width", "300"},
        {"MobBar/Height", "30"},    {"CharBar/Left", "-5"},      {"CharBar/Top", "990"},
        {"CharBar/Width", "200"},   {"CharBar/Height", "20"},    {"CureButton/Left", "1400"},
        {"CureButton/Top", "900"},  {"CureButton/Width", "120"}, {"CureButton/Height", "41"},
    };
    RememberedState pauseOnly = kDesignState;
    pauseOnly.Pause = 7;
    // The size alone is taken over here: a place that is refused must not take a good size with
    // it.
    RememberedState mobBarSized = kDesignState;
    mobBarSized.MobBar.Width = 300;
    mobBarSized.MobBar.Height = 30;
    const auto historyAt = [](PixelRect place) {
        RememberedState state = kDesignState;
        state.HistoryWindow = place;
        return state;
    };
    // A KeyChord{} passed in is a choice too, that of no key, and differs from the unset CureKey
    // of the design state.
    const auto cureKey = [](input::KeyChord chord) {
        RememberedState state = kDesignState;
        state.CureKey = chord;
        return state;
    };
    // A valid history window, which the rows below spoil or extend by one key at a time.
    const std::map<std::string, std::string> historyFile{{"HistoryWindow/Left", "200"},
                                                         {"HistoryWindow/Top", "150"},
                                                         {"HistoryWindow/Width", "800"},
                                                         {"HistoryWindow/Height", "500"}};
    // The place is optional because the two are remembered separately: a window can be maximized
    // with no place of its own.
    const auto historyMaximized = [](std::optional<PixelRect> place, bool maximized) {
        RememberedState state = kDesignState;
        state.HistoryWindow = place;
        state.HistoryMaximized = maximized;
        return state;
    };
    const auto savedIn = [](std::string folder) {
        RememberedState state = kDesignState;
        state.SaveFolder = std::move(folder);
        return state;
    };
    // Replaces one key of the group in a copy, or adds it if the base has none, as with Maximized.
    // The base itself stays as it is for the other rows.
    const auto historyWith = [&historyFile](std::string key, std::string text) {
        std::map<std::string, std::string> file = historyFile;
        file["HistoryWindow/" + key] = std::move(text);
        return file;
    };

    // A bad value is replaced by the default, not by the nearest good one: 0.55 gives 0.5 because
    // that is the default. A place needs both coordinates; a missing one drops the place silently,
    // a garbled one with a single notice. Notices write control bytes as \x7f and cut long text:
    // the folder of 4097 bytes, one over the limit, is shown by its first 40 characters and dots.
    const Case cases[] = {
        {"nothing stored: the first run", {}, kDesignState, {}},
        {"everything stored and valid", movedFile, moved, {}},
        {"empty values",
         {{"Settings/Pause", ""}, {"MobBar/Left", ""}, {"MobBar/Top", "5"}},
         kDesignState,
         {R"(cure-trainer.ini: Settings/Pause="": not a plain decimal number; using 3)",
          R"(cure-trainer.ini: MobBar/Left="": not a whole number; using 498)"}},
        {"garbage among good values",
         {{"Settings/Pause", "7"}, {"Settings/MobCast", "\x7f\x01zz"}},
         pauseOnly,
         {R"(cure-trainer.ini: Settings/MobCast="\x7f\x01zz": not a plain decimal number; using 6.0)"}},
        {"a setting out of range",
         {{"Settings/Pause", "7"}, {"Settings/Reuse", "25"}},
         pauseOnly,
         {R"(cure-trainer.ini: Settings/Reuse="25": out of range 0.1 to 20.0; using 2.5)"}},
        {"a setting off its step",
         {{"Settings/Pause", "7"}, {"Settings/CharCast", "0.55"}},
         pauseOnly,
         {R"(cure-trainer.ini: Settings/CharCast="0.55": not on the step of 0.1; using 0.5)"}},
        {"a place on no screen",
         {{"MobBar/Left", "1700"}, {"MobBar/Top", "100"}},
         kDesignState,
         {"cure-trainer.ini: MobBar/Left,Top=\"1700,100\": the window could not be grabbed on "
          "any screen; using 498,516"}},
        {"the cure button's window with only its button on the screen",
         {{"CureButton/Left", "1560"}, {"CureButton/Top", "100"}},
         kDesignState,
         {"cure-trainer.ini: CureButton/Left,Top=\"1560,100\": the window could not be grabbed "
          "on any screen; using 588,699"}},
        {"the main window with its caption above the screen",
         {{"MainWindow/Left", "100"}, {"MainWindow/Top", "-15"}},
         kDesignState,
         {"cure-trainer.ini: MainWindow/Left,Top=\"100,-15\": the window could not be grabbed "
          "on any screen; using 759,495"}},
        {"half a place is no place", {{"MobBar/Left", "100"}}, kDesignState, {}},
        {"a bad coordinate takes its partner along",
         {{"CharBar/Left", "100"}, {"CharBar/Top", "1e3"}},
         kDesignState,
         {R"(cure-trainer.ini: CharBar/Top="1e3": not a whole number; using 593)"}},
        {"a good size with a bad place",
         {{"MobBar/Width", "300"},
          {"MobBar/Height", "30"},
          {"MobBar/Left", "x"},
          {"MobBar/Top", "1"}},
         mobBarSized,
         {R"(cure-trainer.ini: MobBar/Left="x": not a whole number; using 498)"}},
        {"sizes too small and too large",
         {{"MobBar/Width", "8"}, {"MobBar/Height", "1001"}, {"CureButton/Width", "43"}},
         kDesignState,
         {R"(cure-trainer.ini: MobBar/Width="8": out of range 9 to 1600; using 236)",
          R"(cure-trainer.ini: MobBar/Height="1001": out of range 9 to 1000; using 24)",
          R"(cure-trainer.ini: CureButton/Width="43": out of range 44 to 1600; using 87)"}},
        {"the main window's size is not read",
         {{"MainWindow/Width", "5"}, {"MainWindow/Height", "garbage"}},
         kDesignState,
         {}},
        {"the history window as the user left it",
         historyFile,
         historyAt({200, 150, 800, 500}),
         {}},
        {"the history window's size alone is no place",
         {{"HistoryWindow/Width", "800"}, {"HistoryWindow/Height", "500"}},
         kDesignState,
         {}},
        {"the history window's size too large: its own size at the kept place",
         historyWith("Width", "1601"),
         historyAt({200, 150, 720, 500}),
         {R"(cure-trainer.ini: HistoryWindow/Width="1601": out of range 100 to 1600; using 720)"}},
        {"the history window's size too small",
         historyWith("Height", "49"),
         historyAt({200, 150, 800, 480}),
         {R"(cure-trainer.ini: HistoryWindow/Height="49": out of range 50 to 1000; using 480)"}},
        {"the history window's garbled coordinate: no place, not the system's",
         historyWith("Top", "15O"),
         kDesignState,
         {"cure-trainer.ini: HistoryWindow/Top=\"15O\": not a whole number; using the place "
          "the window opens at by itself"}},
        {"the history window's caption on no screen",
         historyWith("Top", "-25"),
         kDesignState,
         {"cure-trainer.ini: HistoryWindow/Left,Top=\"200,-25\": the window could not be "
          "grabbed on any screen; using the place the window opens at by itself"}},
        {"the history maximized over the place it is restored to",
         historyWith("Maximized", "1"),
         historyMaximized(PixelRect{200, 150, 800, 500}, true),
         {}},
        {"the history restored by the user",
         historyWith("Maximized", "0"),
         historyMaximized(PixelRect{200, 150, 800, 500}, false),
         {}},
        {"the history maximized where the system opened it: no place of its own",
         {{"HistoryWindow/Maximized", "1"}},
         historyMaximized(std::nullopt, true),
         {}},
        {"the history's maximized state garbled: its place still taken",
         historyWith("Maximized", "true"),
         historyAt({200, 150, 800, 500}),
         {R"(cure-trainer.ini: HistoryWindow/Maximized="true": neither 1 nor 0; using not )"
          "maximized"}},
        {"the history's place garbled: maximized still taken",
         {{"HistoryWindow/Top", "150"},
          {"HistoryWindow/Width", "800"},
          {"HistoryWindow/Height", "500"},
          {"HistoryWindow/Maximized", "1"}},
         historyMaximized(std::nullopt, true),
         {}},
        {"the save folder alone, with no place of the history window",
         {{"HistoryWindow/SaveFolder", "/home/игрок/Документы"}},
         savedIn("/home/игрок/Документы"),
         {}},
        {"a save folder on Windows",
         {{"HistoryWindow/SaveFolder", "D:\\Игры"}},
         savedIn("D:\\Игры"),
         {}},
        {"a relative save folder",
         {{"HistoryWindow/SaveFolder", "Документы"}},
         kDesignState,
         {R"(cure-trainer.ini: HistoryWindow/SaveFolder="Документы": not an absolute path; )"
          "using none"}},
        {"a save folder with a control character",
         {{"HistoryWindow/SaveFolder", "/home/a\tb"}},
         kDesignState,
         {R"(cure-trainer.ini: HistoryWindow/SaveFolder="/home/a\x09b": holds a control )"
          "character; using none"}},
        {"a save folder longer than any system takes",
         {{"HistoryWindow/SaveFolder", "/" + std::string(4096, 'a')}},
         kDesignState,
         {"cure-trainer.ini: HistoryWindow/SaveFolder=\"/" + std::string(39, 'a') +
          "...\": longer than 4096 bytes; using none"}},
        {"a cure key", {{"Cure/Key", "F3"}}, cureKey(input::KeyChord{input::Key::F3}), {}},
        {"a cure key with a modifier, written by hand in lower case",
         {{"Cure/Key", "ctrl+2"}},
         cureKey(input::KeyChord{input::Key::Digit2, input::kCtrl}),
         {}},
        {"a cure key the player took away", {{"Cure/Key", ""}}, cureKey(input::KeyChord{}), {}},
        {"an unknown key name, beside a setting that is kept",
         {{"Cure/Key", "Numpad1"}, {"Settings/Pause", "7"}},
         pauseOnly,
         {R"(cure-trainer.ini: Cure/Key="Numpad1": not a key the cure can be bound to; )"
          "using no key"}},
        {"a key the main window needs",
         {{"Cure/Key", "Tab"}},
         kDesignState,
         {R"(cure-trainer.ini: Cure/Key="Tab": not a key the cure can be bound to; using no key)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RememberedRead read = Read(c.file);
        // The whole state is compared, so a row also fails when a field it does not mention was
        // changed.
        EXPECT_EQ(read.State, c.expected);
        // Order and wording count, and a row with no notices demands silence: ignored keys such as
        // MainWindow/Width must not be reported.
        EXPECT_EQ(read.Notices, c.notices);
    }
}

// A size is checked before its place: a window grown over the screen's edge by a bad
// size must not make a good place look bad, and a bad size must not be kept for a good
// place.
TEST(RememberedStateFile, ReadAPlaceIsCheckedWithTheSizeThatWillBeUsed) {
    // The bar at 1590 has 10 of its columns on the screen, which is enough. The width of 99999 is
    // first replaced by 236, and the place is then judged with that.
    const RememberedRead read = Read({{"MobBar/Left", "1590"},
                                      {"MobBar/Top", "500"},
                                      {"MobBar/Width", "99999"},
                                      {"MobBar/Height", "24"}});
    EXPECT_EQ(read.State.MobBar, (PixelRect{1590, 500, 236, 24}));
    // ASSERT, because the next line takes the first notice, which an empty list does not have.
    ASSERT_EQ(read.Notices.size(), 1u);
    EXPECT_NE(read.Notices[0].find("MobBar/Width"), std::string::npos);
}

// The state is built from values at the edge of what the reader accepts, so a bound drawn too
// tight on reading shows up as a lost value and a notice.
TEST(RememberedStateFile, WhatIsWrittenReadsBack) {
    RememberedState state = kDesignState;
    state.Pause = 120;
    state.MobCast = 19.9;
    state.CharCast = 0.1;
    state.Reuse = 0.3; // 0.1 + 0.1 + 0.1 on a spin edit
    // Both bounds at once: as wide as the screen and at the smallest height of 9.
    state.MobBar = {0, 0, 1600, 9};
    // The button itself is off the screen to the left, but the drag area starts at -40 + 43 = 3,
    // so the place is still good.
    state.CureButton = {-40, 960, 87, 41};
    // The other pair of bounds: the smallest width of 100 and the full screen height of 1000.
    state.HistoryWindow = {-8, 0, 100, 1000};
    state.HistoryMaximized = true;
    state.SaveFolder = "/home/игрок/мои таблицы";
    state.CureKey = input::KeyChord{input::Key::Q, input::kCtrl | input::kShift};
    MapStore store;
    WriteRememberedState(store, state);
    EXPECT_EQ(store.Values().at("HistoryWindow/Maximized"), "1");
    EXPECT_EQ(store.Values().at("Settings/Reuse"), "0.3");
    EXPECT_EQ(store.Values().at("Settings/Pause"), "120");
    // The reader ignores the main window's size, and the writer must not store one either.
    EXPECT_EQ(store.Values().count("MainWindow/Width"), 0u);
    EXPECT_EQ(store.Values().at("HistoryWindow/Left"), "-8");
    EXPECT_EQ(store.Values().at("HistoryWindow/SaveFolder"), "/home/игрок/мои таблицы");
    // Modifiers come before the key, Ctrl ahead of Shift, joined by plus signs. The reader is
    // looser and takes "ctrl+2" as well.
    EXPECT_EQ(store.Values().at("Cure/Key"), "Ctrl+Shift+Q");

    // The defaults hold another history place, 30, 40, so the values compared below can only have
    // come from the store.
    const RememberedRead read =
        ReadRememberedState(store, "cure-trainer.ini", WithHistoryOwn(), kWindows, kScreens);
    EXPECT_EQ(read.State, state);
    EXPECT_TRUE(read.Notices.empty());
}

// A window may be stretched over every screen there is: whatever size the desktop holds
// is read back, and only a size larger than the whole desktop is refused.
TEST(RememberedStateFile, ASizeIsCheckedAgainstTheWholeDesktop) {
    // The history place is both what is written and, in the rows without notices, what must be
    // read back.
    struct Case {
        const char* name;
        std::vector<PixelRect> screens;
        PixelRect history;
        std::vector<std::string> notices;
    };
    // Side by side the widths add up, 1600 + 1280 = 2880, and the height is that of the taller
    // screen, 1024.
    const std::vector<PixelRect> sideBySide{{0, 0, 1600, 900}, {1600, 0, 1280, 1024}};
    // The upper screen starts at -1080 and the lower one ends at 1040, so the desktop is 1080 +
    // 1040 = 2120 high. Negative coordinates have to count for this to come out right.
    const std::vector<PixelRect> stacked{{0, 0, 1920, 1040}, {200, -1080, 1600, 1080}};
    // The refused rows are one pixel over the bound, 2881 against 2880 and 2121 against 2120. The
    // fallback in their notices is the window's own size, 720 by 480.
    const Case cases[] = {
        {"over two screens side by side, as tall as the taller",
         sideBySide,
         {100, 50, 1700, 1024},
         {}},
        {"as large as the two side by side together", sideBySide, {0, 0, 2880, 1024}, {}},
        {"a screen above another: as tall as both", stacked, {250, -1000, 1500, 2120}, {}},
        {"wider than the two together",
         sideBySide,
         {100, 50, 2881, 600},
         {R"(cure-trainer.ini: HistoryWindow/Width="2881": out of range 100 to 2880; using 720)"}},
        {"taller than the two stacked",
         stacked,
         {250, -1000, 1500, 2121},
         {R"(cure-trainer.ini: HistoryWindow/Height="2121": out of range 50 to 2120; using 480)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RememberedState state = kDesignState;
        state.HistoryWindow = c.history;
        MapStore store;
        // The writer stores a size without holding it to the desktop, so the oversized one does
        // reach the reader, whose check is the one under test.
        WriteRememberedState(store, state);
        const RememberedRead read =
            ReadRememberedState(store, "cure-trainer.ini", WithHistoryOwn(), kWindows, c.screens);
        EXPECT_EQ(read.Notices, c.notices);
        // For a refused size only the notice is compared, not the place that results.
        if (c.notices.empty()) {
            EXPECT_EQ(read.State.HistoryWindow, c.history);
        }
    }
}

// A history window the user never placed has nothing in the file, not even an empty
// group, so that a file written before it was placed reads as it did.
// A maximized state is the user's only: one never maximized nor restored writes none, a
// restore writes it off.
TEST(RememberedStateFile, WriteTheHistorysMaximizedStateOnlyWhenTheUserGaveIt) {
    // Three states and not two: unset writes no key at all, while false is a choice of the user's
    // and is written as 0.
    const std::pair<std::optional<bool>, std::optional<std::string>> cases[] = {
        {std::nullopt, std::nullopt}, {true, "1"}, {false, "0"}};
    for (const auto& [maximized, written] : cases) {
        RememberedState state = kDesignState;
        // With a place set, the history group is written in each row, so the missing key in the
        // first one is due to the unset state alone.
        state.HistoryWindow = {200, 150, 800, 500};
        state.HistoryMaximized = maximized;
        MapStore store;
        WriteRememberedState(store, state);
        // Read gives nullopt for a key that was not written, so one comparison serves both the
        // absent and the written rows.
        EXPECT_EQ(store.Read("HistoryWindow/Maximized"), written);
    }
}

// A key the player never chose writes nothing; one taken away writes none, so that the
// file's old key does not come back.
TEST(RememberedStateFile, WriteTheCureKeyOnlyWhenThePlayerChoseOne) {
    // An unset key leaves Cure/Key out, but an empty chord writes it with empty text. Leaving it
    // out in that case too would let the old key in the file stand.
    const std::pair<std::optional<input::KeyChord>, std::optional<std::string>> cases[] = {
        {std::nullopt, std::nullopt},
        {input::KeyChord{input::Key::F3}, "F3"},
        {input::KeyChord{input::Key::Digit2, input::kCtrl}, "Ctrl+2"},
        {input::KeyChord{}, ""}};
    for (const auto& [key, written] : cases) {
        RememberedState state = kDesignState;
        state.CureKey = key;
        MapStore store;
        WriteRememberedState(store, state);
        EXPECT_EQ(store.Read("Cure/Key"), written);
    }
}

TEST(RememberedStateFile, WriteNoHistoryGroupWithoutAPlace) {
    MapStore store;
    WriteRememberedState(store, kDesignState);
    // Four settings, two coordinates of the main window, and four numbers for each of the three
    // other windows: 4 + 2 + 12 = 18. A new remembered value that is written by default has to
    // raise this count.
    EXPECT_EQ(store.Values().size(), 18u) << "the four settings and the four windows' places";
    EXPECT_EQ(store.Values().count("HistoryWindow/Left"), 0u);
}

} // namespace
} // namespace trainer
