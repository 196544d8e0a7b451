// SPDX-License-Identifier: MIT
#include "ProgramFixture.h"
#include "trainer/Texts.h"

#include <QTimer>
#include <functional>

namespace {

// One row of the windows' wiring: an event on a control, and what its handler leaves
// behind where the user or the trainer can see it.
struct Wire {
    const char* event;
    std::function<void(ProgramWindows&)> act;
    std::function<void(ProgramWindows&)> check;
};

const std::string kMobSpell(trainer::texts::kMobSpell);
const std::string kCureSpell(trainer::texts::kCureSpell);

void ClickRepeatBox(ProgramWindows& w) {
    QTest::mouseClick(w.fMain.cbDoCast, Qt::LeftButton);
}

void PressCure(ProgramWindows& w) {
    QTest::mousePress(w.fButton.sbCure, Qt::LeftButton);
    QTest::mouseRelease(w.fButton.sbCure, Qt::LeftButton);
}

} // namespace

TEST(Wiring, EveryEventReachesItsHandler) {
    const Wire wires[] = {
        {"cbDoCast ticked starts a mob cast", ClickRepeatBox,
         [](ProgramWindows& w) {
             EXPECT_EQ(w.fMobProgressBar.pbMobCast->Model().Text(), kMobSpell);
             EXPECT_EQ(w.fMobProgressBar.pbMobCast->Model().Max(), 120);
             EXPECT_TRUE(w.fMobProgressBar.tMob->Enabled());
             EXPECT_FALSE(w.fMain.bbClearStat->isEnabled());
         }},
        {"cbDoCast unticked ends the cast and lists it",
         [](ProgramWindows& w) {
             ClickRepeatBox(w);
             ClickRepeatBox(w);
         },
         [](ProgramWindows& w) {
             EXPECT_EQ(w.fMobProgressBar.pbMobCast->Model().Text(), "");
             EXPECT_FALSE(w.fMobProgressBar.tMob->Enabled());
             EXPECT_TRUE(w.fMain.bbClearStat->isEnabled());
             ASSERT_FALSE(w.fMain.veStat->Lines().empty());
             EXPECT_EQ(w.fMain.veStat->Lines().front(),
                       std::string(trainer::texts::kMobCasts) + "1");
             EXPECT_TRUE(w.fMain.Label10->isVisible());
         }},
        {"sePause changes the pause",
         [](ProgramWindows& w) { PressKey(*w.fMain.sePause, Qt::Key_Up); },
         [](ProgramWindows& w) { EXPECT_EQ(w.fMain.tMobCastPause->interval(), 4000); }},
        {"seMobCast changes the mob bar's full value",
         [](ProgramWindows& w) { PressKey(*w.fMain.seMobCast, Qt::Key_PageUp); },
         [](ProgramWindows& w) { EXPECT_EQ(w.fMobProgressBar.pbMobCast->Model().Max(), 140); }},
        {"seCharCast changes the character bar's full value",
         [](ProgramWindows& w) { PressKey(*w.fMain.seCharCast, Qt::Key_Up); },
         [](ProgramWindows& w) { EXPECT_EQ(w.fCharProgressBar.pbCharCast->Model().Max(), 12); }},
        {"seReuse changes the lockout",
         [](ProgramWindows& w) { PressKey(*w.fMain.seReuse, Qt::Key_Down); },
         [](ProgramWindows& w) { EXPECT_EQ(w.fMain.tReuse->Interval(), 2400U); }},
        {"bbClearStat lists the zeroed statistics",
         [](ProgramWindows& w) { QTest::mouseClick(w.fMain.bbClearStat, Qt::LeftButton); },
         [](ProgramWindows& w) {
             EXPECT_EQ(w.fMain.veStat->Lines().size(), 6U);
             EXPECT_TRUE(w.fMain.Label10->isVisible());
         }},
        {"tMobCastPause's tick starts the next cast",
         [](ProgramWindows& w) {
             ClickRepeatBox(w);
             CompleteMobCast(w);
             ASSERT_TRUE(w.fMain.tMobCastPause->isActive());
             PressKey(*w.fMain.sePause, Qt::Key_PageDown); // the shortest pause, 1 s
             EXPECT_TRUE(QTest::qWaitFor(
                 [&w] { return !w.fMobProgressBar.pbMobCast->Model().Text().empty(); }, 5000));
         },
         [](ProgramWindows& w) {
             EXPECT_EQ(w.fMobProgressBar.pbMobCast->Model().Text(), kMobSpell);
             EXPECT_FALSE(w.fMain.tMobCastPause->isActive()) << "one pause is one tick";
         }},
        {"tMob's tick advances the mob bar",
         [](ProgramWindows& w) { w.fMobProgressBar.tMob->OnTimer()(*w.fMobProgressBar.tMob); },
         [](ProgramWindows& w) {
             EXPECT_EQ(w.fMobProgressBar.pbMobCast->Model().Position(), 0.5);
         }},
        {"tChar's tick advances the character bar",
         [](ProgramWindows& w) { w.fMain.tChar->OnTimer()(*w.fMain.tChar); },
         [](ProgramWindows& w) {
             EXPECT_EQ(w.fCharProgressBar.pbCharCast->Model().Position(), 0.5);
         }},
        {"a press on sbCure starts the cure", PressCure,
         [](ProgramWindows& w) {
             EXPECT_EQ(w.fCharProgressBar.pbCharCast->Model().Text(), kCureSpell);
             EXPECT_EQ(w.fCharProgressBar.pbCharCast->Model().Max(), 10);
             EXPECT_TRUE(w.fMain.tChar->Enabled());
             EXPECT_TRUE(w.fMain.tReuse->Enabled());
             EXPECT_FALSE(w.fButton.sbCure->isEnabled());
         }},
        {"a click of sbCure starts the cure", [](ProgramWindows& w) { w.fButton.sbCure->click(); },
         [](ProgramWindows& w) {
             EXPECT_EQ(w.fCharProgressBar.pbCharCast->Model().Text(), kCureSpell);
             EXPECT_FALSE(w.fButton.sbCure->isEnabled());
         }},
        {"tReuse's tick unlocks the cure button",
         [](ProgramWindows& w) {
             PressCure(w);
             w.fMain.tReuse->OnTimer()(*w.fMain.tReuse);
         },
         [](ProgramWindows& w) {
             EXPECT_TRUE(w.fButton.sbCure->isEnabled());
             EXPECT_FALSE(w.fMain.tReuse->Enabled());
         }},
    };
    for (const Wire& wire : wires) {
        SCOPED_TRACE(wire.event);
        ProgramWindows fresh;
        fresh.fMain.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh.fMain));
        wire.act(fresh);
        wire.check(fresh);
    }
}
