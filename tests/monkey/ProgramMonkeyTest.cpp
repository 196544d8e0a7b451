// SPDX-License-Identifier: MIT
// A monkey on the whole program under the offscreen platform, with the real timers
// running: random presses of every mouse button anywhere on the four windows, drags,
// held buttons, typed characters and editing keys, pastes, the wheel. Whatever it does,
// nothing may crash or reach the exception box, and what the windows show must stay
// sound after every action.
#include "ShownInvariants.h"
#include "qt/BitmapButton.h"
#include "qt/Program.h"
#include "qt/SpinButton.h"
#include "qt/SpinEdit.h"
#include "qt/ValueList.h"
#include "support/ProgramControls.h"
#include "support/RunSeed.h"
#include "trainer/text/Texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <sstream>

namespace {

using namespace std::chrono_literals;

// Drives one Program with a seeded random source. The test shows the program and shortens its
// casts, then RunFor repeats one random action, a short wait in which timers and handlers run, and
// a check of the windows. Actions are logged before their input is sent, so the log also names one
// that goes wrong midway. The checks and the exception watch add to one shared problem list; its
// first entry ends the run, and the test reports each problem with the seed and the log.
constexpr std::size_t kActionsKept = 30; // shown with a failure

// Takes whole decimal seconds from the environment, or 10 s when the variable is unset. Text that
// does not start with a number reads as 0, so the deadline has expired at once and the test fails
// on its minimum of actions.
std::chrono::milliseconds LengthOfThisRun() {
    if (const char* seconds = std::getenv("CURE_TRAINER_MONKEY_SECONDS")) {
        return std::chrono::seconds(std::strtol(seconds, nullptr, 10));
    }
    return 10s;
}

class Monkey {
public:
    Monkey(Program& program, unsigned seed) : program_(program), controls_(program), random_(seed) {
        // An exception that escapes a handler opens a modal box whose own event loop
        // would hold the monkey still: note its message and close it.
        QObject::connect(&boxWatch_, &QTimer::timeout, [this] { CloseExceptionBox(); });
        // The timer is a member, so it stops with the monkey and the captured this stays valid. It
        // fires only while an event loop runs, the box's own loop included.
        boxWatch_.start(20);
    }

    // Stops after the first action whose check or wait leaves a problem, so the newest log entry
    // is the last action before the problem was noticed.
    void RunFor(std::chrono::milliseconds length) {
        const QDeadlineTimer deadline(length);
        while (!deadline.hasExpired() && problems_.empty()) {
            RandomAction();
            // Lets the program's timers and posted events run before the check; without an event
            // loop turn, casts would hardly advance between actions.
            QTest::qWait(Pick(0, 12));
            CheckShownInvariants(program_, controls_, problems_);
            ++actions_;
        }
    }

    int Actions() const { return actions_; }
    const std::vector<std::string>& Problems() const { return problems_; }

    std::string LastActions() const {
        std::ostringstream text;
        for (const std::string& action : log_) {
            text << "  " << action << "\n";
        }
        return text.str();
    }

private:
    // Recording the message is what ends the run: closing the box lets the interrupted action
    // return, and RunFor then finds problems_ no longer empty.
    void CloseExceptionBox() {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            problems_.push_back("an exception reached the message box: " +
                                box->text().toStdString());
            box->close();
        }
    }

    // Both ends are included, so Pick(0, 9) has ten outcomes, and from must not exceed to. The
    // monkey's draws all go through here, which ties them to the seed.
    int Pick(int from, int to) { return std::uniform_int_distribution(from, to)(random_); }

    // Gives each entry the same chance, so an entry listed twice is twice as likely. The list must
    // not be empty.
    template <typename T> T PickOf(std::initializer_list<T> choices) {
        return *(choices.begin() + Pick(0, static_cast<int>(choices.size()) - 1));
    }

    // Keeps the newest kActionsKept entries, oldest first: the 31st action pushes out the first.
    void Log(std::string action) {
        log_.push_back(std::move(action));
        if (log_.size() > kActionsKept) {
            log_.pop_front();
        }
    }

    QWidget* RandomWindow() {
        return PickOf<QWidget*>(
            {&program_.Main(), &program_.MobBar(), &program_.CharBar(), &program_.CureButton()});
    }

    Qt::MouseButton RandomButton() {
        // Rolls 0 to 5 give the left button, 6 and 7 the right, 8 and 9 the middle: 60, 20 and 20
        // percent.
        const int roll = Pick(0, 9);
        return roll < 6 ? Qt::LeftButton : roll < 8 ? Qt::RightButton : Qt::MiddleButton;
    }

    // The controls that move the trainer, so every run reaches casts, cures and steps.
    QWidget* RandomControl() {
        SpinEdit* edit = PickOf<SpinEdit*>({&controls_.pauseEdit, &controls_.mobCastTimeEdit,
                                            &controls_.charCastTimeEdit, &controls_.reuseTimeEdit});
        // Of eight equal outcomes, two go to the repeat box, two to the cure button, one to reset
        // or copy, and three to a spin button of the setting drawn above.
        switch (Pick(0, 7)) {
        case 0:
        case 1:
            return &controls_.repeatBox;
        case 2:
        case 3:
            return &controls_.cureButton;
        case 4:
            return PickOf<QWidget*>({&controls_.resetButton, &controls_.copyButton});
        case 5:
            // A setting may have no fast buttons; its plain button then takes their place, so no
            // null pointer is returned for them.
            return edit->FastDownButton() != nullptr ? edit->FastDownButton() : edit->DownButton();
        case 6:
            return edit->DownButton();
        default:
            return PickOf<QWidget*>({edit->UpButton(), edit->FastUpButton() != nullptr
                                                           ? edit->FastUpButton()
                                                           : edit->UpButton()});
        }
    }

    // A press, perhaps held (spin buttons repeat) and moved (drags), then the release.
    void PressAndRelease(QWidget* target, QPoint at) {
        const Qt::MouseButton button = RandomButton();
        Log("press button " + std::to_string(button) + " on " + target->metaObject()->className() +
            " at " + std::to_string(at.x()) + "," + std::to_string(at.y()));
        // Becomes null if a handler deletes the target during the press or the wait, so that no
        // move or release is sent to a freed widget.
        const QPointer<QWidget> alive(target);
        QTest::mousePress(target, button, {}, at);
        // One press in 25 is held.
        if (Pick(0, 24) == 0) {
            QTest::qWait(Pick(0, 600)); // a held spin button steps again after 400 ms
        }
        for (int moves = Pick(0, 3); moves > 0 && alive; --moves) {
            // Each move is measured from the press point, not from the previous move, and may land
            // outside the target.
            QTest::mouseMove(target, at + QPoint(Pick(-30, 30), Pick(-30, 30)));
        }
        if (alive) {
            // The release goes back to the press point, wherever the moves went, so a button under
            // it can still count as clicked.
            QTest::mouseRelease(target, button, {}, at);
        }
    }

    void PressSomewhere() {
        QWidget* window = RandomWindow();
        // Pick includes its upper end, hence the minus one: a window 200 wide gives x from 0 to
        // 199.
        const QPoint point(Pick(0, window->width() - 1), Pick(0, window->height() - 1));
        QWidget* child = window->childAt(point);
        // childAt gives null where no child covers the point; the window itself then takes the
        // press.
        QWidget* target = child != nullptr ? child : window;
        // The point is in the window's coordinates, but the press needs the target's: (40, 10) on
        // a child placed at (30, 5) becomes (10, 5).
        PressAndRelease(target, target->mapFrom(window, point));
    }

    void PressAControl() {
        QWidget* control = RandomControl();
        PressAndRelease(control,
                        QPoint(Pick(0, control->width() - 1), Pick(0, control->height() - 1)));
    }

    QWidget* KeyTarget() {
        // Half the time the focused widget, if there is one, gets the keys, so successive inputs
        // can build on each other and reach widgets outside the list below.
        if (QWidget* focused = QApplication::focusWidget(); focused != nullptr && Pick(0, 1) == 0) {
            return focused;
        }
        return PickOf<QWidget*>({controls_.pauseEdit.Editor(), controls_.mobCastTimeEdit.Editor(),
                                 controls_.charCastTimeEdit.Editor(),
                                 controls_.reuseTimeEdit.Editor(), &controls_.repeatBox,
                                 &controls_.statisticsList});
    }

    void PressKeys() {
        QWidget* target = KeyTarget();
        // 0 types text, 1 sends a key with Ctrl or Shift, 2 and 3 send a plain key.
        const int kind = Pick(0, 3);
        if (kind == 0) {
            // QTest types ASCII only; a Cyrillic letter goes as the key event a keyboard
            // layout would send.
            const QString typed = PickOf<QString>({"7", "a", ".", ",", "-", "ж", " ", "1.5"});
            Log("type \"" + typed.toStdString() + "\" into " + target->metaObject()->className());
            for (const QChar character : typed) {
                // Qt numbers letter keys by their capitals, so "a" goes with the code of "A" while
                // the event's text keeps the small letter.
                const int key = character.toUpper().unicode();
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(character));
                QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(character));
                // sendEvent delivers before it returns, so events on the stack are enough. A text
                // such as "1.5" goes as three separate presses and releases.
                QApplication::sendEvent(target, &press);
                QApplication::sendEvent(target, &release);
            }
            return;
        }
        const Qt::Key key =
            PickOf({Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Delete,
                    Qt::Key_Backspace, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Return,
                    Qt::Key_Escape, Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Right});
        const Qt::KeyboardModifiers modifiers =
            kind == 1 ? PickOf<Qt::KeyboardModifiers>({Qt::ControlModifier, Qt::ShiftModifier})
                      : Qt::NoModifier;
        Log("key " + QKeySequence(key | modifiers).toString().toStdString() + " on " +
            target->metaObject()->className());
        QTest::keyClick(target, key, modifiers);
    }

    // Something on the clipboard, then the editing shortcuts on a setting.
    void Paste() {
        QApplication::clipboard()->setText(PickOf<QString>({"12", "0.3", "abc", "-5", "1e9"}));
        QWidget* target = KeyTarget();
        // Only one draw in five is the paste; the others cut, select all, copy or undo. The
        // clipboard is refilled on each call, so text cut or copied by an earlier one is not what
        // gets pasted.
        const Qt::Key key = PickOf({Qt::Key_V, Qt::Key_X, Qt::Key_A, Qt::Key_C, Qt::Key_Z});
        Log("ctrl+" + QKeySequence(key).toString().toStdString() + " on " +
            target->metaObject()->className());
        QTest::keyClick(target, key, Qt::ControlModifier);
    }

    void TurnWheel() {
        QWidget* window = RandomWindow();
        const QPoint point(Pick(0, window->width() - 1), Pick(0, window->height() - 1));
        QWidget* child = window->childAt(point);
        QWidget* target = child != nullptr ? child : window;
        // In Qt's eighths of a degree: 120 is one usual notch, 15 a fraction of one as fine wheels
        // send, and -360 three notches the other way.
        const int delta = PickOf({120, -120, 15, -15, 240, -360});
        Log("wheel " + std::to_string(delta) + " on " + target->metaObject()->className());
        const QPointF local = target->mapFrom(window, point);
        QWheelEvent wheel(local, target->mapToGlobal(local), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
    }

    void RandomAction() {
        // Out of 100: 35 presses anywhere, 25 presses on a control, 25 keys, 7 clipboard shortcuts
        // and 8 wheel turns. A new action needs its share taken from these bounds.
        const int roll = Pick(0, 99);
        if (roll < 35) {
            PressSomewhere();
        } else if (roll < 60) {
            PressAControl();
        } else if (roll < 85) {
            PressKeys();
        } else if (roll < 92) {
            Paste();
        } else {
            TurnWheel();
        }
    }

    Program& program_;
    ProgramControls controls_;
    std::mt19937 random_;
    QTimer boxWatch_;
    int actions_ = 0;
    std::deque<std::string> log_;
    // Anything added here ends RunFor, whichever check it came from.
    std::vector<std::string> problems_;
};

TEST(ProgramMonkey, RandomInputOnAllFourWindowsKeepsWhatTheyShowSound) {
    const unsigned seed = SeedOfThisRun("CURE_TRAINER_MONKEY_SEED");
    RecordProperty("seed", std::to_string(seed));
    std::cout << "monkey seed " << seed << " (set CURE_TRAINER_MONKEY_SEED to repeat it)"
              << std::endl;

    Program program;
    const ProgramControls controls(program);
    program.Show();
    // Input sent before the window is exposed could be lost, so the test gives up here if that
    // never happens.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.Main()));
    // Short casts and pauses, so the run sees many landings and cures; the monkey
    // changes them again as it likes.
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(controls.mobCastTimeEdit.Editor(), Qt::Key_PageDown);
    }
    QTest::keyClick(controls.pauseEdit.Editor(), Qt::Key_PageDown);

    // Declared after program and so destroyed before it: the monkey's references and its timer are
    // gone by the time the windows are.
    Monkey monkey(program, seed);
    monkey.RunFor(LengthOfThisRun());
    // One check can add several problems; each is reported with the same list of actions.
    for (const std::string& problem : monkey.Problems()) {
        ADD_FAILURE() << problem << "\nseed " << seed << ", after these actions:\n"
                      << monkey.LastActions();
    }
    RecordProperty("actions", monkey.Actions());
    std::cout << monkey.Actions() << " actions; the list at the end:\n"
              << trainer::JoinLines(program.Trainer().StatisticsLines());
    // Keeps a run that did almost nothing from passing: 100 actions fail, 101 are enough. A run
    // cut short by an early problem fails here too.
    EXPECT_GT(monkey.Actions(), 100) << "the monkey hardly ran";
}

} // namespace
