// SPDX-License-Identifier: MIT
#include "trainer/memory/StateMemory.h"

#include "DesignState.h"
#include "support/FakeSettingsFile.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace trainer {
namespace {

using sim::FakeSettingsFile;

const WindowKeeping kAllOver{1, 1, [](const PixelRect& place) { return place; }};
const WindowsKeeping kWindows{kAllOver, kAllOver, kAllOver, kAllOver};
const std::vector<PixelRect> kScreens{{0, 0, 1600, 1000}};

class StateMemoryTest : public testing::Test {
protected:
    RememberedState Recall() { return memory.Recall(kDesignState, kWindows, kScreens); }

    RememberedState Stepped(int pause) const {
        RememberedState state = kDesignState;
        state.Pause = pause;
        return state;
    }

    FakeSettingsFile file;
    std::vector<std::string> said;
    StateMemory memory{file, [this](const std::string& line) { said.push_back(line); }};
};

TEST_F(StateMemoryTest, RecallSaysWhyTheFileWasNotReadAndEveryValueItRejected) {
    file.readProblem = "is not a well-formed INI file; only what could be read of it is used";
    file.stored = {{"Settings/Pause", "999"}, {"Settings/MobCast", "2.5"}};

    RememberedState expected = kDesignState;
    expected.MobCast = 2.5;
    EXPECT_EQ(Recall(), expected);
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[0], "C:\\cure-trainer.ini: " + file.readProblem);
    EXPECT_NE(said[1].find("Settings/Pause"), std::string::npos) << said[1];
}

TEST_F(StateMemoryTest, KeepWritesOnlyWhatTheFileDoesNotHoldYet) {
    file.stored = {{"Settings/Pause", "7"}};
    const RememberedState recalled = Recall();

    memory.Keep(recalled);
    EXPECT_EQ(file.saves, 0) << "what was just read is there already";

    memory.Keep(Stepped(8));
    memory.Keep(Stepped(8));
    EXPECT_EQ(file.saves, 1);
    EXPECT_EQ(file.stored["Settings/Pause"], "8");
    EXPECT_TRUE(said.empty());
}

TEST_F(StateMemoryTest, AFailedWriteIsSaidOnceUntilAWriteSucceedsAgain) {
    Recall();
    file.saveProblem = "Access is denied.";

    memory.Keep(Stepped(4));
    memory.Keep(Stepped(5));
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0], "C:\\cure-trainer.ini: cannot be written (Access is denied.); what "
                       "changes now is not remembered");
    EXPECT_EQ(file.saves, 2) << "each change is tried again";

    file.saveProblem.clear();
    memory.Keep(Stepped(6));
    EXPECT_EQ(file.stored["Settings/Pause"], "6");

    file.saveProblem = "The disk is full.";
    memory.Keep(Stepped(7));
    EXPECT_EQ(said.size(), 2u) << "a new failure after a good write is said again";
}

TEST_F(StateMemoryTest, AFailedWriteIsTriedAgainForTheSameState) {
    Recall();
    file.saveProblem = "The disk is full.";
    memory.Keep(Stepped(4));
    file.saveProblem.clear();

    memory.Keep(Stepped(4));
    EXPECT_EQ(file.stored["Settings/Pause"], "4") << "the state never reached the file";
}

} // namespace
} // namespace trainer
