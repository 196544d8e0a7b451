// SPDX-License-Identifier: MIT
// The session's memory between runs on simulated time: what it recalls at the start,
// and when it keeps a change.
#include "trainer/Session.h"

#include "DesignState.h"
#include "support/FakeSettingsFile.h"
#include "support/SimulatedTrainer.h"
#include "trainer/Design.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace trainer {
namespace {

const WindowKeeping kAllOver{1, 1, [](const PixelRect& place) { return place; }};

// A desktop of one screen whose windows are wherever they were last put.
class FakeDesktop final : public SessionDesktop {
public:
    std::vector<PixelRect> ScreenAreas() const override { return {{0, 0, 1600, 1000}}; }
    WindowsKeeping Keeping() const override { return {kAllOver, kAllOver, kAllOver, kAllOver}; }
    WindowPlaces PlacesNow() const override { return places; }
    void PlaceWindows(const WindowPlaces& placed) override {
        places = placed;
        ++placings;
    }

    WindowPlaces places{kDesignState.MainWindow, kDesignState.MobBar, kDesignState.CharBar,
                        kDesignState.CureButton};
    int placings = 0;
};

class SessionMemory : public testing::Test {
protected:
    void Remember() {
        memory.emplace(file, [this](const std::string& line) { said.push_back(line); });
        sim.session.Remember(*memory, desktop);
    }

    sim::FakeSettingsFile file;
    FakeDesktop desktop;
    sim::SimulatedTrainer sim;
    std::optional<StateMemory> memory;
    std::vector<std::string> said;
};

TEST_F(SessionMemory, RecallsTheSettingsIntoTheBoxesAndTheTrainerAndPutsTheWindowsBack) {
    file.stored = {{"Settings/Pause", "7"},   {"Settings/MobCast", "8.5"},
                   {"MobBar/Left", "100"},    {"MobBar/Top", "120"},
                   {"MobBar/Width", "300"},   {"MobBar/Height", "30"}};
    Remember();

    EXPECT_EQ(sim.view.SettingsShown.Pause, 7);
    EXPECT_EQ(sim.view.SettingsShown.MobCast, 8.5);
    EXPECT_EQ(sim.view.SettingsShown.CharCast, 0.5) << "not stored: the design's";
    EXPECT_EQ(sim.session.Training().CurrentSettings().Pause, 7);
    EXPECT_EQ(sim.session.Training().CurrentSettings().MobCast, 8.5);
    ASSERT_EQ(desktop.placings, 1);
    EXPECT_EQ(desktop.places.MobBar, (PixelRect{100, 120, 300, 30}));
    EXPECT_EQ(desktop.places.CureBar, kDesignState.CharBar);
    EXPECT_TRUE(said.empty());
    EXPECT_EQ(file.saves, 0) << "recalling writes nothing";
}

// A held spin button steps ten times a second: the value is written once, when it has
// stood still for the settle time, not at each step.
TEST_F(SessionMemory, KeepsAHeldStepOnceTheValueHasStoodStill) {
    Remember();
    for (int step = 1; step <= 5; ++step) {
        sim.session.SetMobCastTime(6.0 + step * 0.1);
        sim.AdvanceBy(100);
    }
    EXPECT_DOUBLE_EQ(sim.session.Training().CurrentSettings().MobCast, 6.5)
        << "the trainer takes every step at once";
    EXPECT_EQ(file.saves, 0) << "still stepping";

    sim.AdvanceBy(design::kSettleMs - 100 - 1);
    EXPECT_EQ(file.saves, 0);
    sim.AdvanceBy(1);
    ASSERT_EQ(file.saves, 1);
    EXPECT_EQ(file.stored["Settings/MobCast"], "6.5");
    sim.AdvanceBy(10 * design::kSettleMs);
    EXPECT_EQ(file.saves, 1) << "kept once";
}

TEST_F(SessionMemory, AStepRightBeforeTheEndIsKeptAtTheEnd) {
    Remember();
    sim.session.SetPause(9);
    EXPECT_EQ(sim.tMobCastPause.Interval(), 9000u);
    sim.AdvanceBy(design::kSettleMs / 3);
    sim.session.Close();

    ASSERT_EQ(file.saves, 1);
    EXPECT_EQ(file.stored["Settings/Pause"], "9");
    sim.AdvanceBy(10 * design::kSettleMs);
    EXPECT_EQ(file.saves, 1) << "the wait ended with the run";
}

// A drag is a stream of moves: the place is kept once, when the windows have kept still
// for the settle time after the last move, and not at each move.
TEST_F(SessionMemory, KeepsADragOnceTheWindowsHaveKeptStill) {
    Remember();
    for (int move = 1; move <= 3; ++move) {
        desktop.places.MobBar.Left = 100 + move;
        sim.session.WindowMoved();
        sim.AdvanceBy(design::kSettleMs - 1);
    }
    EXPECT_EQ(file.saves, 0) << "still moving";

    sim.AdvanceBy(1);
    ASSERT_EQ(file.saves, 1);
    EXPECT_EQ(file.stored["MobBar/Left"], "103");
    sim.AdvanceBy(10 * design::kSettleMs);
    EXPECT_EQ(file.saves, 1) << "kept once";
}

TEST_F(SessionMemory, KeepsTheEndOfASystemsMoveLoopAtOnce) {
    Remember();
    desktop.places.CureButton.Top = 40;
    sim.session.WindowMoved();
    sim.session.WindowsPlaced();

    ASSERT_EQ(file.saves, 1);
    EXPECT_EQ(file.stored["CureButton/Top"], "40");
    sim.AdvanceBy(10 * design::kSettleMs);
    EXPECT_EQ(file.saves, 1) << "the wait that was running ended with it";
}

TEST_F(SessionMemory, ClosingKeepsAMoveStillWaitingAndWritesNothingElse) {
    Remember();
    sim.session.Close();
    EXPECT_EQ(file.saves, 0) << "nothing was waiting";

    desktop.places.MainWindow.Left = 12;
    sim.session.WindowMoved();
    sim.AdvanceBy(design::kSettleMs / 2);
    sim.session.Close();
    ASSERT_EQ(file.saves, 1);
    EXPECT_EQ(file.stored["MainWindow/Left"], "12");
}

TEST_F(SessionMemory, WithoutAFileMovesStartNoWait) {
    sim.session.WindowMoved();
    EXPECT_FALSE(sim.tSettle.Enabled());
    sim.session.SetPause(9);
    EXPECT_EQ(sim.tMobCastPause.Interval(), 9000u);
}

} // namespace
} // namespace trainer
