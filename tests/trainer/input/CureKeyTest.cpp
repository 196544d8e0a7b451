// SPDX-License-Identifier: MIT
// The cure's key without a session: which keys may be bound, their names in the file,
// and which events are presses.
#include "trainer/input/CureKey.h"

#include "trainer/input/CureKeyTexts.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace trainer::input {
namespace {

// Named because the pair is judged unlike either modifier alone: F4 is bound with Ctrl, the main
// window's with Alt and the system's with both.
constexpr std::uint8_t kCtrlAlt = kCtrl | kAlt;

// Judge looks at the whole chord, so a modifier can move a key from one verdict to another: Tab is
// the main window's but Alt+Tab the system's, and Delete gives Removes but Shift+Delete
// NotBindable.
TEST(CureKey, JudgeBindsGameKeysAndRefusesTheWindowsAndTheSystems) {
    struct Case {
        const char* name;
        KeyChord chord;
        Verdict verdict;
    };
    // A modifier pressed by itself comes with its own bit set, as in {Key::Ctrl, kCtrl}. Ctrl and
    // Shift then wait for a key to join them, while Alt alone is refused as the main window's.
    // Ctrl+Alt is refused with function keys, Delete and Backspace, but allowed with a digit.
    const Case cases[] = {
        {"F3", {Key::F3}, Verdict::Bound},
        {"F12", {Key::F12}, Verdict::Bound},
        {"a digit with Ctrl", {Key::Digit2, kCtrl}, Verdict::Bound},
        {"a letter", {Key::Q}, Verdict::Bound},
        {"a letter with all three modifiers", {Key::Q, kCtrl | kShift | kAlt}, Verdict::Bound},
        {"Alt with a function key", {Key::F1, kAlt}, Verdict::Bound},
        {"Ctrl+Alt with a digit", {Key::Digit1, kCtrlAlt}, Verdict::Bound},
        {"F10 alone", {Key::F10}, Verdict::Bound},
        {"Ctrl+F4", {Key::F4, kCtrl}, Verdict::Bound},
        {"Shift+Alt+F4", {Key::F4, kShift | kAlt}, Verdict::MainWindowKey},
        {"H alone", {Key::H}, Verdict::Bound},
        {"Ctrl alone waits for its key", {Key::Ctrl, kCtrl}, Verdict::Waiting},
        {"Shift alone waits for its key", {Key::Shift, kShift}, Verdict::Waiting},
        {"Alt alone", {Key::Alt, kAlt}, Verdict::MainWindowKey},
        {"Tab", {Key::Tab}, Verdict::MainWindowKey},
        {"Shift+Tab", {Key::Tab, kShift}, Verdict::MainWindowKey},
        {"Space", {Key::Space}, Verdict::MainWindowKey},
        {"Enter", {Key::Enter}, Verdict::MainWindowKey},
        {"Ctrl+Enter", {Key::Enter, kCtrl}, Verdict::MainWindowKey},
        {"Left", {Key::Left}, Verdict::MainWindowKey},
        {"Right", {Key::Right}, Verdict::MainWindowKey},
        {"Up", {Key::Up}, Verdict::MainWindowKey},
        {"Down with Shift", {Key::Down, kShift}, Verdict::MainWindowKey},
        {"Page Up", {Key::PageUp}, Verdict::MainWindowKey},
        {"Page Down", {Key::PageDown}, Verdict::MainWindowKey},
        {"Alt+F4", {Key::F4, kAlt}, Verdict::MainWindowKey},
        {"Ctrl+Alt+F4", {Key::F4, kCtrlAlt}, Verdict::SystemKey},
        {"Shift+F10 opens the list's menu", {Key::F10, kShift}, Verdict::MainWindowKey},
        {"Ctrl+H opens the history", {Key::H, kCtrl}, Verdict::MainWindowKey},
        {"Esc", {Key::Escape}, Verdict::Cancels},
        {"Ctrl+Esc", {Key::Escape, kCtrl}, Verdict::SystemKey},
        {"Alt+Esc", {Key::Escape, kAlt}, Verdict::SystemKey},
        {"Alt+Tab", {Key::Tab, kAlt}, Verdict::SystemKey},
        {"Alt+Space", {Key::Space, kAlt}, Verdict::SystemKey},
        {"Ctrl+Alt+F1", {Key::F1, kCtrlAlt}, Verdict::SystemKey},
        {"Ctrl+Alt+F12", {Key::F12, kCtrlAlt}, Verdict::SystemKey},
        {"Ctrl+Alt+Delete", {Key::Delete, kCtrlAlt}, Verdict::SystemKey},
        {"Ctrl+Alt+Backspace", {Key::Backspace, kCtrlAlt}, Verdict::SystemKey},
        {"the Windows key", {Key::Meta}, Verdict::SystemKey},
        {"Delete", {Key::Delete}, Verdict::Removes},
        {"Backspace", {Key::Backspace}, Verdict::Removes},
        {"Shift+Delete", {Key::Delete, kShift}, Verdict::NotBindable},
        {"a keypad or punctuation key", {Key::Other}, Verdict::NotBindable},
        {"no key", {Key::None}, Verdict::NotBindable},
    };
    for (const Case& c : cases) {
        // The cases share one expectation, so only the trace tells which of them failed.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Judge(c.chord), c.verdict);
    }
    // The first sentence says that the trainer's window needs the key, the second that the system
    // holds it.
    EXPECT_EQ(RefusalReason(Verdict::MainWindowKey), "Эта клавиша нужна окну тренажёра.");
    EXPECT_EQ(RefusalReason(Verdict::SystemKey), "Эту клавишу занимает система.");
    EXPECT_EQ(RefusalReason(Verdict::Bound), "");
}

// Reading a name includes judging it: a well-spelled chord that can't be bound, such as Alt+F4 or
// Ctrl+Alt+F2, is refused just like a misspelled one.
TEST(CureKey, NamesAreTheFilesAndReadBackCaseBlindInAnyOrder) {
    struct Case {
        const char* name;
        const char* text;
        // nullopt means the text is refused as a whole: "F3+F4" does not fall back to F3.
        std::optional<KeyChord> chord;
    };
    // Case and the order of the modifiers are forgiven; blanks, a doubled modifier and a plus with
    // nothing on one side are not. Letters go by their Latin key, so Й is refused although the
    // Russian layout has it on Q.
    const Case cases[] = {
        {"a function key", "F3", KeyChord{Key::F3}},
        {"F10", "F10", KeyChord{Key::F10}},
        {"a digit with Ctrl", "Ctrl+2", KeyChord{Key::Digit2, kCtrl}},
        {"zero", "0", KeyChord{Key::Digit0}},
        {"a letter by its key", "Q", KeyChord{Key::Q}},
        {"all three modifiers", "Ctrl+Shift+Alt+Z", KeyChord{Key::Z, kCtrl | kShift | kAlt}},
        {"lower case", "ctrl+f3", KeyChord{Key::F3, kCtrl}},
        {"modifiers in another order", "Alt+Shift+5", KeyChord{Key::Digit5, kShift | kAlt}},
        {"a lower-case letter", "shift+q", KeyChord{Key::Q, kShift}},
        {"a modifier twice", "Ctrl+Ctrl+2", std::nullopt},
        {"a key the main window needs", "Tab", std::nullopt},
        {"Alt+F4", "Alt+F4", std::nullopt},
        {"a console switch", "Ctrl+Alt+F2", std::nullopt},
        {"a function key past F12", "F13", std::nullopt},
        {"F0", "F0", std::nullopt},
        {"a keypad key", "Numpad1", std::nullopt},
        {"a Cyrillic letter", "Й", std::nullopt},
        {"a modifier alone", "Ctrl", std::nullopt},
        {"a modifier with nothing after it", "Ctrl+", std::nullopt},
        {"a plus first", "+F3", std::nullopt},
        {"two keys", "F3+F4", std::nullopt},
        {"an unknown modifier", "Win+F3", std::nullopt},
        {"a blank inside", "Ctrl + 2", std::nullopt},
        {"two letters", "QQ", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseKeyName(c.text), c.chord);
    }
    // Writing has a single order for the modifiers, Ctrl, Shift, Alt, however they were combined:
    // they are bits, and the order in which they were read is not kept.
    EXPECT_EQ(KeyName({Key::F3}), "F3");
    EXPECT_EQ(KeyName({Key::Digit2, kCtrl}), "Ctrl+2");
    EXPECT_EQ(KeyName({Key::Q, kAlt | kShift | kCtrl}), "Ctrl+Shift+Alt+Q");
}

// Tries each key with each set of modifiers instead of a picked table, so a key whose name is
// written one way and read another shows up here.
TEST(CureKey, EveryBindableChordsNameReadsBackAsItself) {
    int bound = 0;
    // Relies on None being the first enumerator and Other the last, with no gaps between them: a
    // key added after Other would go untested.
    for (int key = static_cast<int>(Key::None); key <= static_cast<int>(Key::Other); ++key) {
        // Three flags in the lowest bits make the sets 0 to 7.
        for (std::uint8_t modifiers = 0; modifiers < 8; ++modifiers) {
            const KeyChord chord{static_cast<Key>(key), modifiers};
            // ParseKeyName gives nullopt for chords that can't be bound, so those have no round
            // trip to check.
            if (Judge(chord) != Verdict::Bound) {
                continue;
            }
            // Counted so that the test can't pass by skipping everything. The total is 384 - 28 =
            // 356; Ctrl+Alt+F4 is taken off once, among the function keys, and not again with
            // Alt+F4.
            ++bound;
            SCOPED_TRACE(KeyName(chord));
            EXPECT_EQ(ParseKeyName(KeyName(chord)), chord);
        }
    }
    // 12 function keys, 10 digits and 26 letters with the 8 sets of modifiers, less
    // Ctrl+Alt with each function key, Alt+F4 with and without Shift, Shift+F10 and Ctrl+H.
    EXPECT_EQ(bound, 48 * 8 - 2 * 12 - 2 - 1 - 1);
}

// The chord is spelled as KeyName spells it. With nothing bound, the menu item drops the colon and
// the name, while BoundNow has a sentence of its own.
TEST(CureKey, TheMenuItemNamesTheKeyBound) {
    EXPECT_EQ(texts::MenuItem(std::nullopt), "Клавиша лечения…");
    EXPECT_EQ(texts::MenuItem(KeyChord{Key::F3}), "Клавиша лечения: F3…");
    EXPECT_EQ(texts::MenuItem(KeyChord{Key::Digit2, kCtrl}), "Клавиша лечения: Ctrl+2…");
    EXPECT_EQ(texts::BoundNow(std::nullopt), "Сейчас клавиша не назначена.");
    EXPECT_EQ(texts::BoundNow(KeyChord{Key::F3}), "Сейчас назначена: F3");
}

// A key held down is one press, whether the system repeats it or reports only the first
// press; its release, and its repeats, are the cure key's too.
TEST(CureKey, AHeldOrRepeatingKeyIsOnePress) {
    using Down = CureKeyPresses::Down;
    // Press and Repeat go to KeyDown, Release and RepeatRelease to KeyUp, and a flag marks the
    // repeats. LetGo is the loss of the keyboard while a key may still be down.
    enum class Event { Press, Repeat, Release, RepeatRelease, LetGo };
    // A step's event decides which expectation is read: the other one, and both for LetGo, are
    // fillers that nothing checks.
    struct Step {
        Event event;
        KeyChord chord;
        Down down;  // for Down and Repeat
        bool eaten; // for Up and RepeatUp
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // f3 is the chord bound in each case; ctrlF3 shares its key but not its modifiers, and f4 is
    // another key altogether.
    const KeyChord f3{Key::F3};
    const KeyChord ctrlF3{Key::F3, kCtrl};
    const KeyChord f4{Key::F4};
    // The steps pin down the held state. A second Press is swallowed while the key is down, but
    // counts anew after a Release or LetGo. A Repeat is swallowed even after LetGo, since its flag
    // shows that the key went down earlier. A release is eaten only where its press was the
    // cure's, and after X's repeat release the final one is still eaten.
    const Case cases[] = {
        {"press and release",
         {{Event::Press, f3, Down::Press, false}, {Event::Release, f3, Down::NotTheCureKey, true}}},
        {"the system's repeats",
         {{Event::Press, f3, Down::Press, false},
          {Event::Repeat, f3, Down::Swallowed, false},
          {Event::Repeat, f3, Down::Swallowed, false},
          {Event::Release, f3, Down::NotTheCureKey, true},
          {Event::Press, f3, Down::Press, false}}},
        {"X's repeats come as releases and presses",
         {{Event::Press, f3, Down::Press, false},
          {Event::RepeatRelease, f3, Down::NotTheCureKey, true},
          {Event::Repeat, f3, Down::Swallowed, false},
          {Event::Release, f3, Down::NotTheCureKey, true}}},
        {"a second down with no release between",
         {{Event::Press, f3, Down::Press, false}, {Event::Press, f3, Down::Swallowed, false}}},
        {"the keyboard lost while held",
         {{Event::Press, f3, Down::Press, false},
          {Event::LetGo, f3, Down::NotTheCureKey, false},
          {Event::Press, f3, Down::Press, false}}},
        {"the keyboard back while the key is still held: its repeats are no press",
         {{Event::Press, f3, Down::Press, false},
          {Event::LetGo, f3, Down::NotTheCureKey, false},
          {Event::Repeat, f3, Down::Swallowed, false}}},
        {"another key",
         {{Event::Press, f4, Down::NotTheCureKey, false},
          {Event::Release, f4, Down::NotTheCureKey, false}}},
        {"the key with a modifier it is not bound with",
         {{Event::Press, ctrlF3, Down::NotTheCureKey, false},
          {Event::Release, ctrlF3, Down::NotTheCureKey, false},
          {Event::Press, f3, Down::Press, false}}},
        {"a release whose press was not seen is not eaten",
         {{Event::Release, f3, Down::NotTheCureKey, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each case: the system's repeats end with the key held, which would
        // otherwise swallow the first press of the case after it.
        CureKeyPresses presses;
        presses.Bind(f3);
        int at = 0;
        for (const Step& step : c.steps) {
            // Adds the step's number, from zero, to the case's name, since one case can send the
            // same event several times.
            SCOPED_TRACE(at++);
            switch (step.event) {
            case Event::Press:
            case Event::Repeat:
                EXPECT_EQ(presses.KeyDown({step.chord, step.event == Event::Repeat}), step.down);
                break;
            case Event::Release:
            case Event::RepeatRelease:
                EXPECT_EQ(presses.KeyUp({step.chord, step.event == Event::RepeatRelease}),
                          step.eaten);
                break;
            case Event::LetGo:
                // Returns nothing to compare; its effect shows in the answer to the step after it.
                presses.LetGo();
                break;
            }
        }
    }
}

TEST(CureKey, NoKeyIsTheCuresWhileNoneIsBound) {
    CureKeyPresses presses;
    EXPECT_EQ(presses.KeyDown({KeyChord{Key::F3}, false}), CureKeyPresses::Down::NotTheCureKey);
    presses.Bind(KeyChord{Key::F3});
    EXPECT_EQ(presses.KeyDown({KeyChord{Key::F3}, false}), CureKeyPresses::Down::Press);
    // F3 is still held here, as no release came, yet unbinding wins: the next KeyDown is not even
    // swallowed.
    presses.Bind(std::nullopt);
    EXPECT_EQ(presses.KeyDown({KeyChord{Key::F3}, false}), CureKeyPresses::Down::NotTheCureKey);
}

} // namespace
} // namespace trainer::input
