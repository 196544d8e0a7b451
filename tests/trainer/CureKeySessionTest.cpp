// SPDX-License-Identifier: MIT
// The cure's key in the session on simulated time: a press is a press on the cure
// button, once however long the key is held, and none while the button is locked.
#include "TrainerScenario.h"

#include <gtest/gtest.h>

namespace trainer::test {
namespace {

using input::Key;
using input::KeyChord;

const KeyChord kF3{Key::F3};

class CureKeySession : public TrainerScenario {
protected:
    CureKeySession() { sim.session.SetCureKey(kF3); }

    bool Down(const KeyChord& chord, bool repeat = false) {
        return sim.session.CureKeyDown({chord, repeat});
    }
    bool Up(const KeyChord& chord) { return sim.session.CureKeyUp({chord, false}); }
};

TEST_F(CureKeySession, APressStartsTheCureAsTheButtonDoes) {
    EXPECT_TRUE(Down(kF3)) << "the control with the focus must not see it";

    EXPECT_EQ(sim.pbCharCast.Max(), 10);
    EXPECT_EQ(sim.pbCharCast.Text(), "Исцеление");
    EXPECT_TRUE(sim.tChar.Enabled());
    EXPECT_TRUE(sim.tReuse.Enabled());
    EXPECT_FALSE(sim.view.CureEnabled) << "the button shows the press as a mouse press";
    EXPECT_TRUE(Up(kF3));
    ASSERT_TRUE(sim.AdvanceUntil([&] { return sim.State().CharCastCount == 1; }, 10'000));
    EXPECT_EQ(Elapsed(), kDefaultCureMs);
}

TEST_F(CureKeySession, OtherKeysAndOtherModifiersAreNotTheCure) {
    const KeyChord others[] = {
        {Key::F4}, {Key::F3, input::kCtrl}, {Key::F3, input::kShift}, {Key::Tab}, {Key::Digit3}};
    for (const KeyChord& other : others) {
        SCOPED_TRACE(input::KeyName({other.key}));
        EXPECT_FALSE(Down(other));
        EXPECT_FALSE(Up(other));
    }
    EXPECT_FALSE(sim.tChar.Enabled());
    EXPECT_TRUE(sim.view.CureEnabled);
}

// A press on a locked button is no press: the lockout still ends one reuse time after the
// press that started it, not after the key's second press.
TEST_F(CureKeySession, APressWhileLockedDoesNothing) {
    ASSERT_TRUE(Down(kF3));
    ASSERT_TRUE(Up(kF3));
    RunTo(1000);
    EXPECT_TRUE(Down(kF3)) << "still the cure's key, eaten";
    EXPECT_TRUE(Up(kF3));
    RunTo(kDefaultReuseMs - 1);
    EXPECT_FALSE(sim.view.CureEnabled);
    RunTo(kDefaultReuseMs);
    EXPECT_TRUE(sim.view.CureEnabled) << "one reuse time from the first press";
    EXPECT_EQ(sim.State().CharCastCount, 1);
}

// Held through the lockout, the key does not press again when the button comes back.
TEST_F(CureKeySession, AKeyHeldThroughTheLockoutPressesOnce) {
    struct Case {
        const char* name;
        bool flagged; // the system marks its repeats as such, or they come as plain presses
    };
    for (const Case& c : {Case{"marked repeats", true}, Case{"plain repeated presses", false}}) {
        SCOPED_TRACE(c.name);
        sim::SimulatedTrainer caseSim;
        caseSim.session.SetCureKey(kF3);
        caseSim.session.Start();
        ASSERT_TRUE(caseSim.session.CureKeyDown({kF3, false}));
        for (int held = 0; held < 40; ++held) {
            caseSim.AdvanceBy(100);
            EXPECT_TRUE(caseSim.session.CureKeyDown({kF3, c.flagged}));
        }
        EXPECT_TRUE(caseSim.view.CureEnabled) << "the lockout ended while the key was held";
        EXPECT_EQ(caseSim.State().CharCastCount, 1);
        EXPECT_FALSE(caseSim.tChar.Enabled()) << "no second cure";

        EXPECT_TRUE(caseSim.session.CureKeyUp({kF3, false}));
        EXPECT_TRUE(caseSim.session.CureKeyDown({kF3, false}));
        EXPECT_FALSE(caseSim.view.CureEnabled) << "pressed again after its release";
    }
}

TEST_F(CureKeySession, AKeyLetGoWhereTheProgramDoesNotSeeItPressesAgain) {
    ASSERT_TRUE(Down(kF3));
    sim.session.KeyboardLost();
    RunTo(kDefaultReuseMs);
    ASSERT_TRUE(sim.view.CureEnabled);
    EXPECT_TRUE(Down(kF3));
    EXPECT_FALSE(sim.view.CureEnabled);
}

TEST_F(CureKeySession, BindingAnotherKeyOrNoneEndsTheOld) {
    sim.session.SetCureKey(KeyChord{Key::Digit2, input::kCtrl});
    EXPECT_EQ(sim.view.CureKeyShown, (KeyChord{Key::Digit2, input::kCtrl}));
    EXPECT_FALSE(Down(kF3));
    EXPECT_TRUE(sim.view.CureEnabled);

    sim.session.SetCureKey(std::nullopt);
    EXPECT_EQ(sim.session.CureKey(), std::nullopt);
    EXPECT_EQ(sim.view.CureKeyShown, std::nullopt);
    EXPECT_FALSE(Down(KeyChord{Key::Digit2, input::kCtrl}));
    EXPECT_TRUE(sim.view.CureEnabled);
}

} // namespace
} // namespace trainer::test
