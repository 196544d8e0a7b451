// SPDX-License-Identifier: MIT
// The session's memory between runs on simulated time: what it recalls at the start,
// and when it keeps a change.
#include "DesignState.h"
#include "FakeDesktop.h"
#include "support/FakeSettingsFile.h"
#include "support/SimulatedTrainer.h"
#include "trainer/Design.h"
#include "trainer/Session.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace trainer {
namespace {

using enum ProgramWindow;

using sim::FakeDesktop;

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
    file.stored = {{"Settings/Pause", "7"}, {"Settings/MobCast", "8.5"}, {"MobBar/Left", "100"},
                   {"MobBar/Top", "120"},   {"MobBar/Width", "300"},     {"MobBar/Height", "30"}};
    Remember();

    EXPECT_EQ(sim.view.SettingsShown.Pause, 7);
    EXPECT_EQ(sim.view.SettingsShown.MobCast, 8.5);
    EXPECT_EQ(sim.view.SettingsShown.CharCast, 0.5) << "not stored: the design's";
    EXPECT_EQ(sim.session.Training().CurrentSettings().Pause, 7);
    EXPECT_EQ(sim.session.Training().CurrentSettings().MobCast, 8.5);
    ASSERT_EQ(desktop.placings, 1);
    EXPECT_EQ(desktop.places[MobBar], (PixelRect{100, 120, 300, 30}));
    EXPECT_EQ(desktop.places[CharBar], kDesignState.CharBar);
    EXPECT_TRUE(said.empty());
    EXPECT_EQ(file.saves, 0) << "recalling writes nothing";
}

const FileRead kHeld{FileRead::Outcome::Busy, {}, "The process cannot access the file"};

// A virus scanner or a backup holds the file for 5 s at the start: the run starts at once
// with the starting values, and takes the file's own once it can be read, with whatever
// the player changed meanwhile on top. Nothing is kept aside, and nothing is written but
// what the player changed.
TEST_F(SessionMemory, AFileHeldAtTheStartIsTakenOnceFreeWithThePlayersChangesOnTop) {
    struct Case {
        const char* name;
        bool playerSetsPause; // to 9, two seconds into the hold
        int pause;
        int saves;
    };
    const Case cases[] = {
        {"the player changed nothing meanwhile", false, 7, 0},
        {"the player set the pause meanwhile", true, 9, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::SimulatedTrainer caseSim;
        FakeDesktop caseDesktop;
        sim::FakeSettingsFile caseFile;
        caseFile.stored = {{"Settings/Pause", "7"}, {"Settings/MobCast", "8.5"},
                           {"MobBar/Left", "100"},  {"MobBar/Top", "120"},
                           {"MobBar/Width", "300"}, {"MobBar/Height", "30"}};
        caseFile.reads = {kHeld};
        std::vector<std::string> caseSaid;
        StateMemory caseMemory(caseFile,
                               [&](const std::string& line) { caseSaid.push_back(line); });
        caseSim.session.Remember(caseMemory, caseDesktop);
        caseSim.session.Start();

        EXPECT_EQ(caseSim.view.SettingsShown.Pause, 3) << "the start waits for nothing";
        EXPECT_EQ(caseDesktop.places[MobBar], kDesignState.MobBar);
        caseSim.AdvanceBy(2000);
        if (c.playerSetsPause) {
            caseSim.session.SetPause(9);
        }
        caseSim.AdvanceBy(3000);
        EXPECT_EQ(caseFile.saves, 0) << "nothing is written over a held file";
        EXPECT_EQ(caseSim.session.Training().CurrentSettings().Pause, c.playerSetsPause ? 9 : 3);

        caseFile.reads.clear(); // the other program lets go
        caseSim.AdvanceBy(design::kSettleMs);
        EXPECT_EQ(caseSim.view.SettingsShown.Pause, c.pause);
        EXPECT_EQ(caseSim.session.Training().CurrentSettings().Pause, c.pause);
        EXPECT_EQ(caseSim.view.SettingsShown.MobCast, 8.5) << "the file's";
        EXPECT_EQ(caseSim.session.Training().CurrentSettings().MobCast, 8.5);
        EXPECT_EQ(caseDesktop.places[MobBar], (PixelRect{100, 120, 300, 30})) << "the file's";
        EXPECT_EQ(caseFile.saves, c.saves);
        EXPECT_EQ(caseFile.stored["Settings/Pause"], std::to_string(c.pause));
        EXPECT_EQ(caseFile.stored["Settings/MobCast"], "8.5");
        EXPECT_TRUE(caseFile.movedTo.empty()) << "a held file is not an unreadable one";
        EXPECT_EQ(caseSaid.size(), 1U) << "that it was held, once";

        caseSim.AdvanceBy(10 * design::kSettleMs);
        caseSim.session.Close();
        EXPECT_EQ(caseFile.saves, c.saves) << "nothing more to write";
        EXPECT_EQ(caseSim.view.FileNotice, "");
    }
}

TEST_F(SessionMemory, AFileHeldToTheEndIsNotWrittenOver) {
    file.stored = {{"Settings/Pause", "7"}};
    file.reads = {kHeld};
    Remember();
    sim.session.SetPause(9);
    desktop.places[MobBar]->Left = 40;
    sim.session.WindowMoved();
    sim.AdvanceBy(60000);
    sim.session.Close();

    EXPECT_EQ(file.saves, 0);
    EXPECT_TRUE(file.movedTo.empty());
    EXPECT_EQ(file.stored["Settings/Pause"], "7");
    ASSERT_EQ(said.size(), 2U);
    EXPECT_EQ(said[1], "C:\\cure-trainer.ini: still held by another program; nothing is "
                       "written over it, and what changed in this run is lost");
    EXPECT_FALSE(sim.tSettle.Enabled()) << "no wait outlives the run";
}

// The player, who sees no standard error on Windows, is told in the main window's caption
// that the file went aside, and where, in its tip.
TEST_F(SessionMemory, AFileKeptAsideIsToldInTheMainWindowsCaption) {
    file.reads = {{FileRead::Outcome::Read, "[Settings]\nPause=7\nno setting at all\n", {}}};
    Remember();
    EXPECT_EQ(sim.view.Caption, "Настройки прочитаны не полностью — Тренажер ворнеля");
    EXPECT_NE(sim.view.FileNotice.find("«.unreadable»"), std::string::npos) << sim.view.FileNotice;

    sim.session.SetPause(9);
    sim.AdvanceBy(design::kSettleMs);
    ASSERT_EQ(file.movedTo, std::vector<std::string>{".unreadable"});
    EXPECT_NE(sim.view.FileNotice.find("сохранён как «C:\\cure-trainer.ini.unreadable»"),
              std::string::npos)
        << sim.view.FileNotice;
    EXPECT_EQ(sim.view.Caption, "Настройки прочитаны не полностью — Тренажер ворнеля");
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
        desktop.places[MobBar]->Left = 100 + move;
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
    desktop.places[CureButton]->Top = 40;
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

    desktop.places[MainWindow]->Left = 12;
    sim.session.WindowMoved();
    sim.AdvanceBy(design::kSettleMs / 2);
    sim.session.Close();
    ASSERT_EQ(file.saves, 1);
    EXPECT_EQ(file.stored["MainWindow/Left"], "12");
}

// The history's save folder goes with every write, and a new one is written at once: a
// save is a single act, not a stream.
TEST_F(SessionMemory, TheSaveFolderIsRecalledKeptWithEveryWriteAndWrittenWhenNew) {
    file.stored = {{"HistoryWindow/SaveFolder", "/home/игрок/таблицы"}};
    Remember();
    EXPECT_EQ(sim.session.SaveFolder(), "/home/игрок/таблицы");

    sim.session.SetPause(9);
    sim.AdvanceBy(design::kSettleMs);
    ASSERT_EQ(file.saves, 1);
    EXPECT_EQ(file.stored["HistoryWindow/SaveFolder"], "/home/игрок/таблицы");

    sim.session.SetSaveFolder("/media/флешка");
    ASSERT_EQ(file.saves, 2);
    EXPECT_EQ(file.stored["HistoryWindow/SaveFolder"], "/media/флешка");
    sim.session.SetSaveFolder("/media/флешка");
    EXPECT_EQ(file.saves, 2) << "the same folder again writes nothing";
}

// The cure's key is written when the player binds or removes it, and only then; a run
// that never touched it leaves the file's line (an unknown name too) as it is.
TEST_F(SessionMemory, TheCureKeyIsRecalledAndWrittenOnlyWhenThePlayerChangesIt) {
    const input::KeyChord f3{input::Key::F3};
    file.stored = {{"Settings/Pause", "7"}};
    Remember();
    EXPECT_EQ(sim.session.CureKey(), std::nullopt);
    sim.session.SetPause(9);
    sim.AdvanceBy(design::kSettleMs);
    ASSERT_EQ(file.saves, 1);
    EXPECT_EQ(file.stored.count("Cure/Key"), 0U) << "never chosen: not written";

    sim.session.SetCureKey(f3);
    ASSERT_EQ(file.saves, 2) << "written at once";
    EXPECT_EQ(file.stored["Cure/Key"], "F3");
    sim.session.SetCureKey(f3);
    EXPECT_EQ(file.saves, 2) << "the same key again writes nothing";

    // The next run.
    sim::SimulatedTrainer next;
    StateMemory nextMemory(file, [](const std::string&) {});
    next.session.Remember(nextMemory, desktop);
    EXPECT_EQ(next.session.CureKey(), f3);
    EXPECT_EQ(next.view.CureKeyShown, f3) << "named in the menu";
    EXPECT_TRUE(next.session.CureKeyDown({f3, false}));
    EXPECT_FALSE(next.view.CureEnabled);

    next.session.SetCureKey(std::nullopt);
    ASSERT_EQ(file.saves, 3);
    EXPECT_EQ(file.stored["Cure/Key"], "") << "taken away: the old key must not come back";
    sim::SimulatedTrainer third;
    StateMemory thirdMemory(file, [](const std::string&) {});
    third.session.Remember(thirdMemory, desktop);
    EXPECT_EQ(third.session.CureKey(), std::nullopt);
    EXPECT_FALSE(third.session.CureKeyDown({f3, false}));
}

TEST_F(SessionMemory, AnUnknownCureKeyIsSaidAndIgnoredAndNothingElseIsLost) {
    file.reads = {
        {FileRead::Outcome::Read, "[Settings]\r\nPause=7\r\n[Cure]\r\nKey=Numpad1\r\n", {}}};
    Remember();
    EXPECT_EQ(sim.session.CureKey(), std::nullopt);
    EXPECT_EQ(sim.view.SettingsShown.Pause, 7);
    ASSERT_EQ(said.size(), 1U);
    EXPECT_EQ(said[0], R"(C:\cure-trainer.ini: Cure/Key="Numpad1": not a key the cure can be )"
                       "bound to; using no key");
    sim.session.SetPause(9);
    sim.AdvanceBy(design::kSettleMs);
    ASSERT_EQ(file.saves, 1);
    EXPECT_EQ(file.written, "[Settings]\r\nPause=9\r\n[Cure]\r\nKey=Numpad1\r\n")
        << "the player's line stays until they bind a key";
}

TEST_F(SessionMemory, WithoutAFileMovesStartNoWait) {
    sim.session.WindowMoved();
    EXPECT_FALSE(sim.tSettle.Enabled());
    sim.session.SetPause(9);
    EXPECT_EQ(sim.tMobCastPause.Interval(), 9000u);
}

// A laptop's screen, where the design's main window and cure button do not fit: the
// layout moves as a whole, 67 pixels left and 55 up.
const PixelRect kSmallScreen{0, 0, 1280, 720};
const PixelRect kMainWindowFitted{692, 440, 588, 280};
const PixelRect kMobBarFitted{431, 461, 236, 24};
const PixelRect kCureButtonFitted{521, 644, 87, 41};

// Only what the user does is remembered: a window the screen keeps elsewhere shows where
// it fits, and the file keeps the place the user chose (or none), and nothing else the
// user did not set.
TEST_F(SessionMemory, APlaceTheScreenDoesNotAllowIsShownFittedAndNotWritten) {
    enum class Then { Close, StepAndClose, DragCureButtonAndClose };
    struct Case {
        const char* name;
        std::map<std::string, std::string> stored;
        Then then;
        PixelRect mobBarShown;
        int saves;
        std::map<std::string, std::string> written; // the file after the run
    };
    const std::map<std::string, std::string> mobBarOverTheEdge{{"MobBar/Left", "1200"},
                                                               {"MobBar/Top", "600"},
                                                               {"MobBar/Width", "300"},
                                                               {"MobBar/Height", "30"}};
    const Case cases[] = {
        {"a remembered place over the edge, closed untouched",
         mobBarOverTheEdge,
         Then::Close,
         {980, 600, 300, 30},
         0,
         mobBarOverTheEdge},
        {"a remembered place over the edge, a setting stepped",
         mobBarOverTheEdge,
         Then::StepAndClose,
         {980, 600, 300, 30},
         1,
         {{"MobBar/Left", "1200"},
          {"MobBar/Top", "600"},
          {"MobBar/Width", "300"},
          {"MobBar/Height", "30"},
          {"Settings/Pause", "4"}}},
        {"no file, closed untouched", {}, Then::Close, kMobBarFitted, 0, {}},
        {"no file, a setting stepped: that setting alone, no place",
         {},
         Then::StepAndClose,
         kMobBarFitted,
         1,
         {{"Settings/Pause", "4"}}},
        {"no file, the cure button dragged: its new place alone",
         {},
         Then::DragCureButtonAndClose,
         kMobBarFitted,
         1,
         {{"CureButton/Left", "20"},
          {"CureButton/Top", "30"},
          {"CureButton/Width", "87"},
          {"CureButton/Height", "41"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        file = {};
        file.stored = c.stored;
        desktop = {};
        desktop.screens = {kSmallScreen};
        said.clear();
        sim::SimulatedTrainer run;
        memory.emplace(file, [this](const std::string& line) { said.push_back(line); });
        run.session.Remember(*memory, desktop);

        EXPECT_EQ(desktop.places[MobBar], c.mobBarShown);
        EXPECT_EQ(desktop.places[MainWindow], kMainWindowFitted);
        EXPECT_EQ(desktop.places[CureButton], kCureButtonFitted);
        switch (c.then) {
        case Then::Close:
            run.AdvanceBy(10 * design::kSettleMs);
            break;
        case Then::StepAndClose:
            run.session.SetPause(4);
            break;
        case Then::DragCureButtonAndClose:
            desktop.places[CureButton] = {20, 30, 87, 41};
            run.session.WindowMoved();
            run.session.WindowsPlaced();
            break;
        }
        run.session.Close();

        EXPECT_EQ(file.saves, c.saves);
        EXPECT_TRUE(said.empty()) << said.front();
        EXPECT_EQ(file.stored, c.written);
    }
}

// A window manager framing the main window: it reports passing places on the way (one
// it told of as the frame came), and ends where the session put it.
void FrameMainWindow(FakeDesktop& desktop, Session& session) {
    const PixelRect put = *desktop.places[MainWindow];
    desktop.places[MainWindow] = {put.Left - 1, put.Top - 20, put.Width, put.Height};
    session.WindowMoved();
    session.WindowShown(ProgramWindow::MainWindow);
    desktop.places[MainWindow] = put;
    session.WindowMoved();
}

// Only what the player did is written, into the file as it was: a run with no action
// writes nothing, even as the window manager frames the windows where the layout put
// them on a small screen; one move
// adds that window's place alone and keeps every other line.
TEST_F(SessionMemory, ARunWritesOnlyWhatThePlayerDidIntoTheFileAsItWas) {
    const std::string designFile =
        "[CharBar]\r\nHeight=25\r\nLeft=497\r\nTop=593\r\nWidth=234\r\n\r\n"
        "[CureButton]\r\nHeight=41\r\nLeft=588\r\nTop=699\r\nWidth=87\r\n\r\n"
        "[MainWindow]\r\nLeft=759\r\nTop=495\r\n\r\n"
        "[MobBar]\r\nHeight=24\r\nLeft=498\r\nTop=516\r\nWidth=236\r\n\r\n"
        "[Settings]\r\nCharCast=0.5\r\nMobCast=6.0\r\nPause=3\r\nReuse=2.5\r\n";
    struct Case {
        const char* name;
        std::optional<std::string> starting; // none: no file
        std::string afterAMove;              // of the mob's bar
    };
    const Case cases[] = {
        {"no file", std::nullopt, "[MobBar]\r\nHeight=24\r\nLeft=40\r\nTop=50\r\nWidth=236\r\n"},
        {"only the settings' group", "[Settings]\r\n",
         "[Settings]\r\n\r\n[MobBar]\r\nHeight=24\r\nLeft=40\r\nTop=50\r\nWidth=236\r\n"},
        {"a comment and a name of another version's", "; mine\n[Settings]\nPause=4\nVolume=7\n",
         "; "
         "mine\r\n[Settings]\r\nPause=4\r\nVolume=7\r\n\r\n[MobBar]\r\nHeight=24\r\nLeft=40\r\nTop="
         "50\r\nWidth=236\r\n"},
        {"a whole file holding what the run has", designFile,
         "[CharBar]\r\nHeight=25\r\nLeft=497\r\nTop=593\r\nWidth=234\r\n\r\n"
         "[CureButton]\r\nHeight=41\r\nLeft=588\r\nTop=699\r\nWidth=87\r\n\r\n"
         "[MainWindow]\r\nLeft=759\r\nTop=495\r\n\r\n"
         "[MobBar]\r\nHeight=24\r\nLeft=40\r\nTop=50\r\nWidth=236\r\n\r\n"
         "[Settings]\r\nCharCast=0.5\r\nMobCast=6.0\r\nPause=3\r\nReuse=2.5\r\n"},
    };
    for (const bool moved : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (moved ? ", a move" : ", no action"));
            file = {};
            if (c.starting) {
                file.reads = {{FileRead::Outcome::Read, *c.starting, {}}};
            }
            desktop = {};
            // Where the layout is moved to fit, and a place taken for the user's would
            // be written.
            desktop.screens = {kSmallScreen};
            said.clear();
            sim::SimulatedTrainer run;
            memory.emplace(file, [this](const std::string& line) { said.push_back(line); });
            run.session.Remember(*memory, desktop);
            ASSERT_EQ(desktop.places[MainWindow], kMainWindowFitted);
            FrameMainWindow(desktop, run.session);
            run.AdvanceBy(10 * design::kSettleMs);
            if (moved) {
                desktop.places[MobBar] = {40, 50, 236, 24};
                run.session.WindowMoved();
                run.AdvanceBy(design::kSettleMs);
            }
            run.session.Close();

            EXPECT_TRUE(said.empty()) << said.front();
            EXPECT_EQ(file.saves, moved ? 1 : 0);
            if (moved) {
                EXPECT_EQ(file.written, c.afterAMove);
            }
        }
    }
}

// The history window has no place until the user gives it one: where the system opens
// it is not written, nor where it was moved onto the screens, a move or resize of the
// user's is, and a place kept from an earlier run is shown fitted onto the screens
// without being written over.
TEST_F(SessionMemory, TheHistoryWindowsPlaceIsOnlyTheUsers) {
    enum class Then { Close, OpenAndStep, OpenAndMove };
    struct Case {
        const char* name;
        std::map<std::string, std::string> stored;
        PixelRect screen;
        std::optional<PixelRect> placed; // what the session asked the frontend for
        Then then;
        PixelRect opened; // where the system opens a window given no place
        PixelRect shown;  // where it is once shown and kept on the screens
        int saves;
        std::map<std::string, std::string> written; // the history's keys after the run
    };
    const PixelRect large{0, 0, 1600, 1000};
    const PixelRect byTheSystem{300, 200, 720, 480};
    const std::map<std::string, std::string> kept{{"HistoryWindow/Left", "900"},
                                                  {"HistoryWindow/Top", "400"},
                                                  {"HistoryWindow/Width", "640"},
                                                  {"HistoryWindow/Height", "360"}};
    const Case cases[] = {
        {"never opened", {}, large, std::nullopt, Then::Close, {}, {0, 0, 720, 480}, 0, {}},
        {"opened where the system puts it, a setting stepped",
         {},
         large,
         std::nullopt,
         Then::OpenAndStep,
         byTheSystem,
         byTheSystem,
         1,
         {}},
        {"opened over the screen's edge: moved onto it, a setting stepped",
         {},
         large,
         std::nullopt,
         Then::OpenAndStep,
         {1000, 600, 720, 480},
         {880, 520, 720, 480},
         1,
         {}},
        {"moved and resized by the user",
         {},
         large,
         std::nullopt,
         Then::OpenAndMove,
         byTheSystem,
         byTheSystem,
         1,
         {{"HistoryWindow/Left", "50"},
          {"HistoryWindow/Top", "60"},
          {"HistoryWindow/Width", "800"},
          {"HistoryWindow/Height", "500"}}},
        {"a kept place, a setting stepped",
         kept,
         large,
         PixelRect{900, 400, 640, 360},
         Then::OpenAndStep,
         {},
         {900, 400, 640, 360},
         1,
         kept},
        {"a kept place over a small screen's edge, a setting stepped",
         kept,
         kSmallScreen,
         PixelRect{640, 360, 640, 360},
         Then::OpenAndStep,
         {},
         {640, 360, 640, 360},
         1,
         kept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        file = {};
        file.stored = c.stored;
        desktop = {};
        desktop.screens = {c.screen};
        said.clear();
        sim::SimulatedTrainer run;
        memory.emplace(file, [this](const std::string& line) { said.push_back(line); });
        run.session.Remember(*memory, desktop);
        EXPECT_EQ(desktop.places[HistoryWindow], c.placed.value_or(PixelRect{0, 0, 720, 480}));

        if (c.then != Then::Close) {
            // Shown, the window is where the system put it; the frontend says so.
            if (!c.placed) {
                desktop.places[HistoryWindow] = c.opened;
            }
            desktop.showing[HistoryWindow] = true;
            run.session.WindowMoved();
            run.session.WindowShown(ProgramWindow::HistoryWindow);
            run.AdvanceBy(design::kSettleMs);
        }
        EXPECT_EQ(desktop.places[HistoryWindow], c.shown);
        if (c.then == Then::OpenAndMove) {
            desktop.places[HistoryWindow] = {50, 60, 800, 500};
            run.session.WindowMoved();
            run.AdvanceBy(design::kSettleMs);
        }
        if (c.then == Then::OpenAndStep) {
            run.session.SetPause(4);
        }
        run.session.Close();

        EXPECT_EQ(file.saves, c.saves);
        EXPECT_TRUE(said.empty()) << said.front();
        std::map<std::string, std::string> written;
        for (const auto& [key, value] : file.stored) {
            if (key.rfind("HistoryWindow/", 0) == 0) {
                written[key] = value;
            }
        }
        EXPECT_EQ(written, c.written);
    }
}

// Maximizing the history keeps the place it is restored to: the file gains a maximized
// state beside that place, and only when the user maximized or restored it. A history
// that comes back maximized is not moved onto the screens by its maximized frame.
TEST_F(SessionMemory, TheHistorysMaximizedStateIsKeptBesideItsPlace) {
    enum class Then { Close, Maximize, Restore, MoveAndMaximize, RestoreAndMaximize };
    struct Case {
        const char* name;
        std::map<std::string, std::string> stored;
        Then then;
        std::optional<PixelRect> placed; // what the session asked the frontend for
        bool placedMaximized;
        int saves;
        std::map<std::string, std::string> written; // the history's keys after the run
    };
    const std::map<std::string, std::string> kept{{"HistoryWindow/Left", "900"},
                                                  {"HistoryWindow/Top", "400"},
                                                  {"HistoryWindow/Width", "640"},
                                                  {"HistoryWindow/Height", "360"}};
    std::map<std::string, std::string> keptMaximized = kept;
    keptMaximized["HistoryWindow/Maximized"] = "1";
    std::map<std::string, std::string> keptRestored = kept;
    keptRestored["HistoryWindow/Maximized"] = "0";
    const Case cases[] = {
        {"maximized where the system opened it",
         {},
         Then::Maximize,
         std::nullopt,
         false,
         1,
         {{"HistoryWindow/Maximized", "1"}}},
        {"a kept place maximized", kept, Then::Maximize, PixelRect{900, 400, 640, 360}, false, 1,
         keptMaximized},
        {"kept maximized, nothing done", keptMaximized, Then::Close, PixelRect{900, 400, 640, 360},
         true, 0, keptMaximized},
        {"kept maximized, restored", keptMaximized, Then::Restore, PixelRect{900, 400, 640, 360},
         true, 1, keptRestored},
        {"kept maximized, restored and maximized again", keptMaximized, Then::RestoreAndMaximize,
         PixelRect{900, 400, 640, 360}, true, 2, keptMaximized},
        {"moved, then maximized before the move was kept",
         {},
         Then::MoveAndMaximize,
         std::nullopt,
         false,
         1,
         {{"HistoryWindow/Left", "50"},
          {"HistoryWindow/Top", "60"},
          {"HistoryWindow/Width", "800"},
          {"HistoryWindow/Height", "500"},
          {"HistoryWindow/Maximized", "1"}}},
    };
    const PixelRect byTheSystem{300, 200, 720, 480};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        file = {};
        file.stored = c.stored;
        desktop = {};
        said.clear();
        sim::SimulatedTrainer run;
        memory.emplace(file, [this](const std::string& line) { said.push_back(line); });
        run.session.Remember(*memory, desktop);
        EXPECT_EQ(desktop.places[HistoryWindow], c.placed.value_or(PixelRect{0, 0, 720, 480}));
        EXPECT_EQ(desktop.places.HistoryMaximized, c.placedMaximized);

        if (!c.placed) {
            desktop.places[HistoryWindow] = byTheSystem;
        }
        desktop.showing[HistoryWindow] = true;
        run.session.WindowMoved();
        run.session.WindowShown(ProgramWindow::HistoryWindow);
        run.AdvanceBy(design::kSettleMs);
        EXPECT_EQ(desktop.places[HistoryWindow], c.placed.value_or(byTheSystem))
            << "a maximized window stays where the system keeps it";

        if (c.then == Then::MoveAndMaximize) {
            desktop.places[HistoryWindow] = {50, 60, 800, 500};
            run.session.WindowMoved();
        }
        if (c.then == Then::RestoreAndMaximize) {
            desktop.places.HistoryMaximized = false;
            run.session.WindowMoved();
            run.AdvanceBy(design::kSettleMs);
        }
        if (c.then != Then::Close) {
            desktop.places.HistoryMaximized = c.then != Then::Restore;
            run.session.WindowMoved();
            run.AdvanceBy(design::kSettleMs);
        }
        run.session.Close();

        EXPECT_EQ(file.saves, c.saves);
        EXPECT_TRUE(said.empty()) << said.front();
        std::map<std::string, std::string> written;
        for (const auto& [key, value] : file.stored) {
            if (key.rfind("HistoryWindow/", 0) == 0) {
                written[key] = value;
            }
        }
        EXPECT_EQ(written, c.written);
    }
}

TEST_F(SessionMemory, WindowsGoBackToTheChosenPlacesWhenTheScreensAllowIt) {
    desktop.screens = {kSmallScreen};
    Remember();
    ASSERT_EQ(desktop.places[MainWindow], kMainWindowFitted);

    // The user moves the mob bar on the small screen, then docks the laptop.
    desktop.places[MobBar] = {40, 50, 236, 24};
    sim.session.WindowMoved();
    sim.AdvanceBy(design::kSettleMs);
    ASSERT_EQ(file.saves, 1);
    desktop.screens = {{0, 0, 1920, 1080}};
    sim.session.ScreensChanged();

    EXPECT_EQ(desktop.places[MainWindow], kDesignState.MainWindow);
    EXPECT_EQ(desktop.places[CureButton], kDesignState.CureButton);
    EXPECT_EQ(desktop.places[MobBar], (PixelRect{40, 50, 236, 24})) << "where the user put it";
    EXPECT_FALSE(file.stored.contains("MainWindow/Left")) << "never the user's";
    EXPECT_EQ(file.stored["MobBar/Left"], "40");

    // And back onto the small screen, where the window manager first moves the main
    // window by itself: fitted again, nothing written.
    desktop.screens = {kSmallScreen};
    desktop.places[MainWindow]->Left = 600;
    sim.session.WindowMoved();
    sim.session.ScreensChanged();
    sim.AdvanceBy(design::kSettleMs);
    sim.session.Close();
    EXPECT_EQ(desktop.places[MainWindow], kMainWindowFitted);
    EXPECT_EQ(file.saves, 1);
}

// The window manager's frame comes after the window was shown, and may take it over the
// screen's edge: it moves back onto the screen, and that is not the user's move.
TEST_F(SessionMemory, AWindowPushedOffTheScreenByItsFrameMovesBackAndKeepsItsPlace) {
    desktop.screens = {kSmallScreen};
    Remember();
    ASSERT_EQ(desktop.places[MainWindow], kMainWindowFitted);
    desktop.places[MainWindow] = {692, 440, 596, 310};
    sim.session.WindowMoved();
    sim.session.WindowShown(ProgramWindow::MainWindow);
    EXPECT_EQ(desktop.places[MainWindow], (PixelRect{684, 410, 596, 310}));

    sim.AdvanceBy(design::kSettleMs);
    sim.session.SetPause(5);
    sim.session.Close();
    ASSERT_EQ(file.saves, 1);
    EXPECT_EQ(file.stored, (std::map<std::string, std::string>{{"Settings/Pause", "5"}}))
        << "neither the frame's move nor the fit is the user's";
}

// Restoring the main window from an icon shows the floating windows again while the
// window manager still brings the main window back: it may lie anywhere on its way, and
// must not be moved from there when a floating window shows.
TEST_F(SessionMemory, AWindowShownMovesOnlyItselfOntoTheScreens) {
    Remember();
    ASSERT_EQ(desktop.places[MainWindow], kDesignState.MainWindow);
    desktop.places[MainWindow] = {1085, 1600, 596, 310};
    desktop.places[MobBar] = {1500, 516, 244, 32};
    sim.session.WindowShown(ProgramWindow::MobBar);
    EXPECT_EQ(desktop.places[MobBar], (PixelRect{1356, 516, 244, 32})) << "onto the screen";
    EXPECT_EQ(desktop.places[MainWindow], (PixelRect{1085, 1600, 596, 310})) << "left alone";

    // Back where it was, the main window was not moved by the user.
    desktop.places[MainWindow] = kDesignState.MainWindow;
    sim.session.WindowShown(ProgramWindow::MainWindow);
    sim.AdvanceBy(design::kSettleMs);
    sim.session.SetPause(5);
    sim.session.Close();
    ASSERT_EQ(file.saves, 1);
    EXPECT_EQ(file.stored, (std::map<std::string, std::string>{{"Settings/Pause", "5"}}))
        << "the fit is not the user's move";
}

// At 150 % a floating window is larger on the screen than its kept size: it is kept on
// the screen by the size it has there, and the file keeps the place the user chose.
TEST_F(SessionMemory, AScaledWindowIsKeptOnTheScreenByTheSizeItHasThere) {
    desktop.scalePercent = 150;
    file.stored = {{"CureButton/Left", "1500"}, {"CureButton/Top", "950"}};
    Remember();
    EXPECT_EQ(desktop.places[CureButton], (PixelRect{1470, 939, 87, 41}));
    EXPECT_EQ(desktop.places[MobBar], kDesignState.MobBar);

    sim.session.SetPause(5);
    sim.session.Close();
    ASSERT_EQ(file.saves, 1);
    EXPECT_EQ(file.stored["CureButton/Left"], "1500");
    EXPECT_EQ(file.stored["CureButton/Top"], "950");
}

// Without a settings file nothing is remembered, but the windows still keep to the
// screens as with one.
TEST_F(SessionMemory, WithoutAFileTheWindowsStillGoBackWhenTheScreensAllowIt) {
    desktop.screens = {kSmallScreen};
    sim.session.ShowOn(desktop);
    ASSERT_EQ(desktop.places[MainWindow], kMainWindowFitted);
    ASSERT_EQ(desktop.places[CureButton], kCureButtonFitted);

    desktop.places[MobBar] = {40, 50, 236, 24};
    sim.session.WindowMoved();
    sim.AdvanceBy(design::kSettleMs);
    desktop.screens = {{0, 0, 1920, 1080}};
    sim.session.ScreensChanged();

    EXPECT_EQ(desktop.places[MainWindow], kDesignState.MainWindow);
    EXPECT_EQ(desktop.places[CureButton], kDesignState.CureButton);
    EXPECT_EQ(desktop.places[MobBar], (PixelRect{40, 50, 236, 24})) << "where the user put it";
}

} // namespace
} // namespace trainer
