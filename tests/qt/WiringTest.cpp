// SPDX-License-Identifier: MIT
#include "ProgramFixture.h"
#include "trainer/text/Texts.h"

#include <QTimer>
#include <functional>

namespace {

// Sends one event at a time to the program's controls or timer callbacks and checks what it leaves
// in the bars, timers, buttons and statistics list. A table pairs each event with an action and a
// check, and the loop at the end runs both on a newly built and shown program. No row therefore
// depends on another, and the expected numbers start from a fresh program's settings.
struct ShownProgram {
    Program program;
    // Built from `program`, so it must stay declared after it: members are constructed in
    // declaration order and destroyed in reverse.
    ProgramControls controls{program};
};

// One row of the windows' wiring: an event on a control, and what its handler leaves
// behind where the user or the trainer can see it.
struct Wire {
    const char* event;
    // May make assertions of its own. A failed ASSERT inside it leaves only this function, so
    // `check` still runs afterwards.
    std::function<void(ShownProgram&)> act;
    std::function<void(ShownProgram&)> check;
};

const std::string kMobSpell(trainer::texts::kMobSpell);
const std::string kCureSpell(trainer::texts::kCureSpell);

void ClickRepeatBox(ShownProgram& w) {
    QTest::mouseClick(&w.controls.repeatBox, Qt::LeftButton);
}

void PressCure(ShownProgram& w) {
    QTest::mousePress(&w.controls.cureButton, Qt::LeftButton);
    QTest::mouseRelease(&w.controls.cureButton, Qt::LeftButton);
}

} // namespace

TEST(Wiring, EveryEventReachesItsHandler) {
    const Wire wires[] = {
        {"cbDoCast ticked starts a mob cast", ClickRepeatBox,
         [](ShownProgram& w) {
             EXPECT_EQ(w.program.MobBar().Bar().Text(), kMobSpell);
             // The bar counts 20 units per second of cast, so 120 is a 6 s cast; the Page Up row
             // below expects 140, one second more.
             EXPECT_EQ(w.program.MobBar().Bar().Max(), 120);
             EXPECT_TRUE(w.program.MobTimer().Enabled());
             EXPECT_FALSE(w.controls.resetButton.isEnabled());
         }},
        {"cbDoCast unticked ends the cast and lists it",
         [](ShownProgram& w) {
             ClickRepeatBox(w);
             // Unticks the box while the first cast is still running. That cast still counts,
             // which is why the check expects a 1 in the first statistics line.
             ClickRepeatBox(w);
         },
         [](ShownProgram& w) {
             EXPECT_EQ(w.program.MobBar().Bar().Text(), "");
             EXPECT_FALSE(w.program.MobTimer().Enabled());
             EXPECT_TRUE(w.controls.resetButton.isEnabled());
             const std::vector<std::string> lines = ShownLines(w.controls.statisticsList);
             // Guards `front()`, which is undefined on an empty vector.
             ASSERT_FALSE(lines.empty());
             EXPECT_EQ(lines.front(), std::string(trainer::texts::kMobCasts) + "1");
             EXPECT_TRUE(w.controls.resultLabel.isVisible());
         }},
        {"sePause changes the pause",
         [](ShownProgram& w) { PressKey(w.controls.pauseEdit, Qt::Key_Up); },
         [](ShownProgram& w) { EXPECT_EQ(w.program.PauseTimer().interval(), 4000); }},
        {"seMobCast changes the mob bar's full value",
         [](ShownProgram& w) { PressKey(w.controls.mobCastTimeEdit, Qt::Key_PageUp); },
         [](ShownProgram& w) { EXPECT_EQ(w.program.MobBar().Bar().Max(), 140); }},
        {"seCharCast changes the character bar's full value",
         [](ShownProgram& w) { PressKey(w.controls.charCastTimeEdit, Qt::Key_Up); },
         [](ShownProgram& w) { EXPECT_EQ(w.program.CharBar().Bar().Max(), 12); }},
        {"seReuse changes the lockout",
         [](ShownProgram& w) { PressKey(w.controls.reuseTimeEdit, Qt::Key_Down); },
         [](ShownProgram& w) { EXPECT_EQ(w.program.ReuseTimer().Interval(), 2400U); }},
        {"bbClearStat lists the zeroed statistics",
         [](ShownProgram& w) { QTest::mouseClick(&w.controls.resetButton, Qt::LeftButton); },
         [](ShownProgram& w) {
             // All six lines are listed even when nothing has been counted yet.
             EXPECT_EQ(ShownLines(w.controls.statisticsList).size(), 6U);
             EXPECT_TRUE(w.controls.resultLabel.isVisible());
         }},
        {"tMobCastPause's tick starts the next cast",
         [](ShownProgram& w) {
             // Repeat mode has to be on, because a pause follows a completed cast only then.
             ClickRepeatBox(w);
             CompleteMobCast(w.program);
             ASSERT_TRUE(w.program.PauseTimer().isActive());
             PressKey(w.controls.pauseEdit, Qt::Key_PageDown); // the shortest pause, 1 s
             // The bar has no text between casts, so any text means that the next one has begun.
             // Waiting this way keeps the event loop running, which the pause needs to expire, and
             // 5000 ms leaves ample room for a 1 s pause.
             EXPECT_TRUE(
                 QTest::qWaitFor([&w] { return !w.program.MobBar().Bar().Text().empty(); }, 5000));
         },
         [](ShownProgram& w) {
             EXPECT_EQ(w.program.MobBar().Bar().Text(), kMobSpell);
             EXPECT_FALSE(w.program.PauseTimer().isActive()) << "one pause is one tick";
         }},
        {"tMob's tick advances the mob bar",
         [](ShownProgram& w) { w.program.MobTimer().OnTick()(timing::TickClock::now()); },
         [](ShownProgram& w) { EXPECT_EQ(w.program.MobBar().Bar().Position(), 0.5); }},
        {"tChar's tick advances the character bar",
         [](ShownProgram& w) { w.program.CharTimer().OnTick()(timing::TickClock::now()); },
         [](ShownProgram& w) { EXPECT_EQ(w.program.CharBar().Bar().Position(), 0.5); }},
        {"a press on sbCure starts the cure", PressCure,
         [](ShownProgram& w) {
             EXPECT_EQ(w.program.CharBar().Bar().Text(), kCureSpell);
             EXPECT_EQ(w.program.CharBar().Bar().Max(), 10);
             EXPECT_TRUE(w.program.CharTimer().Enabled());
             // The lockout starts together with the cure, not after it, so both timers run at
             // once.
             EXPECT_TRUE(w.program.ReuseTimer().Enabled());
             EXPECT_FALSE(w.controls.cureButton.isEnabled());
         }},
        {"a click of sbCure starts the cure",
         [](ShownProgram& w) { w.controls.cureButton.click(); },
         [](ShownProgram& w) {
             EXPECT_EQ(w.program.CharBar().Bar().Text(), kCureSpell);
             EXPECT_FALSE(w.controls.cureButton.isEnabled());
         }},
        {"tReuse's tick unlocks the cure button",
         [](ShownProgram& w) {
             PressCure(w);
             // Calls the handler directly instead of waiting out the lockout. The press before it
             // matters: a fresh program's button is already enabled, and the check would prove
             // nothing.
             w.program.ReuseTimer().OnTick()(timing::TickClock::now());
         },
         [](ShownProgram& w) {
             EXPECT_TRUE(w.controls.cureButton.isEnabled());
             EXPECT_FALSE(w.program.ReuseTimer().Enabled());
         }},
    };
    for (const Wire& wire : wires) {
        // Names the row in each failure, since the assertions sit in lambdas shared by one loop.
        SCOPED_TRACE(wire.event);
        ShownProgram fresh;
        fresh.program.Show();
        // A failure here ends the whole test, unlike one inside a row's lambdas.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh.program.Main()));
        wire.act(fresh);
        wire.check(fresh);
    }
}
