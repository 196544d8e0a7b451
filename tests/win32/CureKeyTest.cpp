// SPDX-License-Identifier: MIT
// The cure's key in the Windows program: a key message as the engine knows it, the
// message loop's first look that takes the cure's key from whatever control has the
// focus, and the chooser's refusals.
#include "NoMainWindowEvents.h"
#include "support/SimulatedTrainer.h"
#include "win32/CureKeyChooser.h"
#include "win32/CureKeyMessages.h"
#include "win32/MainWindow.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using trainer::input::Key;
using trainer::input::KeyChord;
using trainer::input::KeyPress;

// Bit 30 of a key message's lParam: the key was already down before this message. On WM_KEYDOWN
// that means a repeat; on WM_KEYUP it is the normal state, so it must not be read as one there.
constexpr LPARAM kWasDown = 1L << 30;
// Bit 29 of lParam: Alt was held when the key came. The table's WM_SYSKEYDOWN row sets it and
// expects the chord to carry kAlt.
constexpr LPARAM kAltContext = 1L << 29;

// Hands made-up messages straight to CureKeyPressOf. An unlisted key such as a keypad digit is
// still a press, of Key::Other, while a message that is not about a key gives no press at all.
TEST(CureKeyMessages, KeysComeFromTheVirtualKeyNotTheLayout) {
    struct Case {
        const char* name;
        UINT message;
        WPARAM virtualKey;
        LPARAM flags;
        std::optional<KeyPress> press;
    };
    const Case cases[] = {
        {"F3", WM_KEYDOWN, VK_F3, 0, KeyPress{{Key::F3}, false}},
        {"F12", WM_KEYDOWN, VK_F12, 0, KeyPress{{Key::F12}, false}},
        {"a digit", WM_KEYDOWN, '2', 0, KeyPress{{Key::Digit2}, false}},
        {"the key of Latin Q, Й in a Russian layout", WM_KEYDOWN, 'Q', 0,
         KeyPress{{Key::Q}, false}},
        {"the system's repeat", WM_KEYDOWN, VK_F3, kWasDown, KeyPress{{Key::F3}, true}},
        {"with Alt", WM_SYSKEYDOWN, VK_F3, kAltContext,
         KeyPress{{Key::F3, trainer::input::kAlt}, false}},
        {"a release is never a repeat", WM_KEYUP, VK_F3, kWasDown, KeyPress{{Key::F3}, false}},
        {"Tab", WM_KEYDOWN, VK_TAB, 0, KeyPress{{Key::Tab}, false}},
        {"Page Down", WM_KEYDOWN, VK_NEXT, 0, KeyPress{{Key::PageDown}, false}},
        {"a keypad digit", WM_KEYDOWN, VK_NUMPAD1, 0, KeyPress{{Key::Other}, false}},
        {"the Windows key", WM_KEYDOWN, VK_LWIN, 0, KeyPress{{Key::Meta}, false}},
        {"a character is no key", WM_CHAR, 'q', 0, std::nullopt},
        {"a click is no key", WM_LBUTTONDOWN, 0, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MSG message{};
        message.message = c.message;
        message.wParam = c.virtualKey;
        message.lParam = c.flags;
        const std::optional<KeyPress> press = CureKeyPressOf(message);
        // Has to be fatal: the comparisons below read both optionals, and they may do so only when
        // both hold a press or neither does.
        ASSERT_EQ(press.has_value(), c.press.has_value());
        if (press) {
            EXPECT_EQ(press->chord, c.press->chord);
            EXPECT_EQ(press->autoRepeat, c.press->autoRepeat);
        }
    }
}

// The program's message loop as Program::Run has it, until the queue is empty.
void RunLoop(HWND main, trainer::Session& session) {
    // The order of the three steps matters. TakeCureKey comes first, because IsDialogMessageW may
    // use a key for moving the focus or pass it to the control itself. A message taken by either
    // goes no further, so a cure key is neither translated into a character nor dispatched.
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
        if (TakeCureKey(message, session)) {
            continue;
        }
        if (IsDialogMessageW(main, &message) != FALSE) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Counts the key messages that reach a control's window procedure.
class KeyCount {
public:
    // Puts Procedure in front of the control's own window procedure. `counting_` is set first, as
    // Procedure reads it from the first message on. There is one such pointer, so two counters
    // must not live at the same time.
    explicit KeyCount(HWND control) : control_(control) {
        counting_ = this;
        original_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
            control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&KeyCount::Procedure)));
    }
    // Gives the control its own procedure back before the pointer is cleared; the other way round,
    // a message in between would reach Procedure with no counter.
    ~KeyCount() {
        SetWindowLongPtrW(control_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
        counting_ = nullptr;
    }
    KeyCount(const KeyCount&) = delete;
    KeyCount& operator=(const KeyCount&) = delete;

    int keys = 0;

private:
    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        // Presses, releases and characters count separately, so one typed letter would add three.
        // The messages are counted and then passed on, so the control behaves as usual.
        if (message == WM_KEYDOWN || message == WM_KEYUP || message == WM_CHAR) {
            ++counting_->keys;
        }
        return CallWindowProcW(counting_->original_, hwnd, message, wParam, lParam);
    }

    // Static, because Windows calls a window procedure without any object to go with it.
    static inline KeyCount* counting_ = nullptr;
    HWND control_;
    WNDPROC original_;
};

// `index` counts from 0 among the direct children of that class: each search starts after the
// control found before, so index 3 takes four searches and ends at the fourth.
HWND ControlOfClass(HWND main, const wchar_t* className, int index = 0) {
    HWND control = nullptr;
    for (int at = 0; at <= index; ++at) {
        control = FindWindowExW(main, control, className, nullptr);
    }
    return control;
}

// The bound key presses the cure whatever control has the focus, and the control
// never sees it; its other keys still reach it.
TEST(CureKeyLoop, ABoundKeyStartsTheCureWithTheFocusAnywhere) {
    trainer::sim::SimulatedTrainer sim;
    sim.session.SetCureKey(KeyChord{Key::F3});
    std::vector<double> reuseSteps;
    MainWindowEvents events = NoEvents();
    // Collects the values the window reports for the reuse time; an empty list later proves that
    // the spin edit did not react to the key.
    events.reuseTimeChanged = [&](double seconds) { reuseSteps.push_back(seconds); };
    MainWindow window(events);
    window.Show(SW_SHOWNORMAL);
    SetForegroundWindow(window.Handle());
    // Works off what showing and activating the window left in the queue, before the focus is set
    // and keys are posted.
    RunLoop(window.Handle(), sim.session);

    struct Case {
        const char* name;
        HWND control;
    };
    const Case cases[] = {
        {"the reuse time's spin edit", ControlOfClass(window.Handle(), L"CureTrainerSpinEdit", 3)},
        {"the statistics list", ControlOfClass(window.Handle(), L"CureTrainerValueList")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.control, nullptr);
        SetFocus(c.control);
        ASSERT_EQ(GetFocus(), c.control);
        // The press in the round before locked the cure, so time has to pass before this round can
        // show a new press locking it.
        sim.AdvanceBy(3000); // the button comes back
        ASSERT_TRUE(sim.view.CureEnabled);
        reuseSteps.clear();
        // Lives for one round: its destructor restores the control before the next counter is
        // made.
        const KeyCount seen(c.control);

        // Posted, not sent: a sent message would go straight to the control's window procedure and
        // pass by the loop under test. The lParam of 1 is a repeat count with no earlier down
        // state, so a fresh press.
        PostMessageW(c.control, WM_KEYDOWN, VK_F3, 1);
        // Bit 31 marks the key as going up, and bit 30 says it was down until now, as in a real
        // release.
        PostMessageW(c.control, WM_KEYUP, VK_F3, 1 | kWasDown | (1L << 31));
        RunLoop(window.Handle(), sim.session);
        EXPECT_FALSE(sim.view.CureEnabled) << "locked, as by a mouse press";
        EXPECT_TRUE(sim.tChar.Enabled());
        EXPECT_TRUE(reuseSteps.empty()) << "the spin edit's value did not change";
        EXPECT_EQ(seen.keys, 0) << "the control must not see the cure's key";
        EXPECT_EQ(GetFocus(), c.control);
    }
    // The spin edit's own key still steps it: the loop passes on what is not the cure's.
    SetFocus(cases[0].control);
    const KeyCount seen(cases[0].control);
    // VK_UP makes no character and no release is posted, so exactly one message reaches the
    // control.
    PostMessageW(cases[0].control, WM_KEYDOWN, VK_UP, 1);
    RunLoop(window.Handle(), sim.session);
    EXPECT_EQ(reuseSteps, std::vector<double>{2.6});
    EXPECT_EQ(seen.keys, 1);
}

// Refusal gives the reason shown to the player, and a refused key leaves the chooser waiting. The
// last two rows expect an empty reason and still no end: Delete has nothing to take away, and Ctrl
// by itself is not yet a chord.
TEST(CureKeyChooserTest, RefusesTheMainWindowsKeysAndSaysWhy) {
    MainWindow window(NoEvents());
    CureKeyChooser chooser(window.Handle(), std::nullopt);
    struct Case {
        const char* name;
        KeyChord chord;
        const wchar_t* reason;
    };
    const Case cases[] = {
        {"Tab", {Key::Tab}, L"Эта клавиша нужна окну тренажёра."},
        {"Enter", {Key::Enter}, L"Эта клавиша нужна окну тренажёра."},
        {"Alt+F4", {Key::F4, trainer::input::kAlt}, L"Эта клавиша нужна окну тренажёра."},
        {"Alt alone", {Key::Alt, trainer::input::kAlt}, L"Эта клавиша нужна окну тренажёра."},
        {"Alt+Tab", {Key::Tab, trainer::input::kAlt}, L"Эту клавишу занимает система."},
        {"Delete with no key bound", {Key::Delete}, L""},
        {"Ctrl alone waits for its key", {Key::Ctrl, trainer::input::kCtrl}, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new chooser for each row, so that a reason left by the row before can't pass for this
        // one's.
        CureKeyChooser fresh(window.Handle(), std::nullopt);
        fresh.TakeKey({c.chord, false});
        EXPECT_EQ(fresh.Refusal(), c.reason);
        EXPECT_FALSE(fresh.Done()) << "still waiting for a key";
    }
    // The second value is autoRepeat: the same F3 is ignored as a repeat and accepted as a first
    // press.
    chooser.TakeKey({{Key::F3}, true});
    EXPECT_FALSE(chooser.Done()) << "a repeat is no press";
    chooser.TakeKey({{Key::F3}, false});
    ASSERT_TRUE(chooser.Done());
    EXPECT_EQ(chooser.Chosen(), CureKeyChooser::Choice(KeyChord{Key::F3}));
}

// Chosen has two levels of optional. An empty outer one means that the binding stays as it was; a
// filled outer one holding an empty Choice means that the key is to be unbound. A caller has to
// look at the outer level first.
TEST(CureKeyChooserTest, EscKeepsTheKeyAndDeleteTakesItAway) {
    MainWindow window(NoEvents());
    const CureKeyChooser::Choice bound = KeyChord{Key::F3};
    CureKeyChooser cancelled(window.Handle(), bound);
    cancelled.TakeKey({{Key::Escape}, false});
    ASSERT_TRUE(cancelled.Done());
    EXPECT_EQ(cancelled.Chosen(), std::nullopt) << "nothing chosen";

    CureKeyChooser removed(window.Handle(), bound);
    removed.TakeKey({{Key::Delete}, false});
    ASSERT_TRUE(removed.Done());
    ASSERT_TRUE(removed.Chosen().has_value());
    EXPECT_EQ(*removed.Chosen(), std::nullopt) << "the binding taken away";
}

} // namespace
