// SPDX-License-Identifier: MIT
#include "trainer/memory/StateMemory.h"

#include "DesignState.h"
#include "support/FakeSettingsFile.h"
#include "trainer/memory/SettingsText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace trainer {
namespace {

using Outcome = FileRead::Outcome;

using sim::FakeSettingsFile;

// Drives a StateMemory against a fake settings file that answers with scripted reads and records
// saves, renames and the text written. A test first recalls a state, then hands changed states to
// Keep, calls RecallHeld while another program holds the file, or Close at the end of the run.
// What comes out is compared in three places: the file's text, the log messages collected through
// the callback, and the Notice shown to the player. A memory carries what it read, said and wrote
// from one call to the next, so the order of calls matters and each table case builds its own.
FileRead Holding(std::string bytes) {
    return {Outcome::Read, std::move(bytes), {}};
}

// The text stands for what the system said; it comes back in brackets inside the message that the
// file is held.
const FileRead kHeldByAnother{Outcome::Busy, {}, "The process cannot access the file"};

// The function returns the rectangle it is given, so it changes nothing about a window's place.
const WindowKeeping kAllOver{1, 1, [](const PixelRect& place) { return place; }};
const WindowsKeeping kWindows{kAllOver, kAllOver, kAllOver, kAllOver, kAllOver};
// One screen from 0,0 with 1600 by 1000 pixels: a bar stored at 100,120 lies on it, one at
// 5000,5000 does not.
const std::vector<PixelRect> kScreens{{0, 0, 1600, 1000}};

class StateMemoryTest : public testing::Test {
protected:
    RememberedState Recall() { return memory.Recall(kDesignState, kWindows, kScreens); }

    // Starts from the design state, not from what was recalled, so it counts as a change of the
    // pause alone only where the file held no other setting.
    static RememberedState Stepped(int pause) {
        RememberedState state = kDesignState;
        state.Pause = pause;
        return state;
    }

    // Must stay declared before the memory, which is built with it; tests script it afterwards,
    // and the memory sees that because it works on this very object.
    FakeSettingsFile file;
    std::vector<std::string> said;
    // The callback appends to the list of this fixture, so tests clear that list before the step
    // whose messages they compare.
    StateMemory memory{file, [this](const std::string& line) { said.push_back(line); }};
};

// Every way the program may find its file: what it reads, what it says, whether the
// file is kept aside, and what the first change writes.
TEST_F(StateMemoryTest, EachStoredFileIsReadSaidKeptAsideAndWrittenOver) {
    // A fixed seed and unsigned arithmetic, which wraps by definition, give the same 2000 bytes on
    // every run; bits 16 to 23 of each value become one byte.
    std::string random;
    for (unsigned value = 12345; random.size() < 2000;) {
        value = value * 1103515245U + 12345U;
        random += static_cast<char>(value >> 16);
    }
    // Pause stands before the bound and Reuse far behind it, after three times the bound in
    // filler. Recalling 7 while Reuse never turns up in the written file shows that only the
    // beginning counts.
    const std::string oversized =
        "[Settings]\nPause=7\n" + std::string(3 * kLargestSettingsFile, 'x') + "\nReuse=4.5\n";
    // Shared ending of the messages that announce a later move. The folder case lacks it, since a
    // folder is not kept aside.
    const std::string keepAside = "; the file is kept aside before the first change is written";
    const std::string keptAside =
        "C:\\cure-trainer.ini: kept aside as C:\\cure-trainer.ini.unreadable; a new file is "
        "written in its place";
    struct Case {
        const char* name;
        std::vector<FileRead> reads;
        int pause; // recalled
        double mobCast;
        std::vector<std::string> saidAtRecall;
        std::vector<std::string> saidAtFirstChange; // and where the old file went
    };
    // The UTF-16 text is given its length of 44 bytes because it holds zero bytes, at the first of
    // which a plain C string would end; its literal is split before the 7 because \07 would be
    // read as one octal escape. In the garbage case the broken header "[MobBar" opens no section,
    // so the MobCast after it still belongs to Settings and gives 9.5, while the header and the
    // sentence make the 2 lines complained of.
    const Case cases[] = {
        {"no file: the first run", {{Outcome::Missing, {}, {}}}, 3, 6.0, {}, {}},
        {"a readable file", {Holding("[Settings]\r\nPause=7\r\nMobCast=9.5\r\n")}, 7, 9.5, {}, {}},
        {"an older file with decimal commas and other names' case",
         {Holding("[settings]\nPAUSE=7\nMobCast=9,5\n")},
         7,
         9.5,
         {},
         {}},
        {"a file in UTF-16, as Notepad saves it",
         {Holding(std::string("\xff\xfe[\0S\0e\0t\0t\0i\0n\0g\0s\0]\0\r\0\n\0P\0a\0u\0s\0e\0=\0"
                              "7\0\r\0\n\0",
                              44))},
         7,
         6.0,
         {},
         {}},
        {"a file that cannot be read",
         {{Outcome::Failed, {}, "Access is denied."}},
         3,
         6.0,
         {"C:\\cure-trainer.ini: cannot be read (Access is denied.); the starting values are "
          "used" +
          keepAside},
         {keptAside}},
        {"a folder where the file should be",
         {{Outcome::Folder, {}, {}}},
         3,
         6.0,
         {"C:\\cure-trainer.ini: cannot be read (it is a folder); the starting values are used"},
         {}},
        {"random bytes", {Holding(random)}, 3, 6.0, {}, {keptAside}},
        {"a file far larger than any settings file",
         {Holding(oversized)},
         7,
         6.0,
         {"C:\\cure-trainer.ini: is larger than any settings file (over 65536 bytes); only its "
          "first lines are read" +
          keepAside},
         {keptAside}},
        {"good values among garbage",
         {Holding("[Settings]\nPause=7\nthis is no setting\n[MobBar\nMobCast=9.5\n")},
         7,
         9.5,
         {"C:\\cure-trainer.ini: holds 2 lines that are not a setting; only what could be read "
          "of it is used" +
          keepAside},
         {keptAside}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh file and memory for each case, or a message already given or a file already
        // moved would carry over into the next.
        FakeSettingsFile caseFile;
        caseFile.reads.assign(c.reads.begin(), c.reads.end());
        std::vector<std::string> caseSaid;
        StateMemory caseMemory(caseFile,
                               [&](const std::string& line) { caseSaid.push_back(line); });

        const RememberedState recalled = caseMemory.Recall(kDesignState, kWindows, kScreens);
        EXPECT_EQ(recalled.Pause, c.pause);
        // Exact comparison is fine here: 6.0 and 9.5 have exact binary forms.
        EXPECT_EQ(recalled.MobCast, c.mobCast);
        if (c.name == std::string("random bytes")) {
            // How many lines random bytes make is theirs to say; that they are said is ours.
            ASSERT_EQ(caseSaid.size(), 1U);
            EXPECT_TRUE(caseSaid[0].ends_with(keepAside)) << caseSaid[0];
        } else {
            EXPECT_EQ(caseSaid, c.saidAtRecall);
        }
        // The move is read off the expected messages: a case that says something at the first
        // change is one whose file goes aside. The notice and the recorded rename have to agree
        // with it.
        const bool goesAside = !c.saidAtFirstChange.empty();
        // Before the first change the notice speaks of the move as still to come; after Keep it
        // names the file the old one became.
        EXPECT_EQ(caseMemory.Notice(),
                  goesAside ? "Файл настроек «C:\\cure-trainer.ini» прочитан не полностью: "
                              "вместо непрочитанного взяты начальные значения. Перед первой "
                              "записью настроек он будет сохранён рядом, под именем с "
                              "окончанием «.unreadable»."
                            : "");

        // Drops the messages of the recall, so that the next comparison sees those of Keep alone.
        caseSaid.clear();
        RememberedState changed = recalled;
        // The cases recall 3 or 7, so 8 is a real change in every one of them and forces a write.
        changed.Pause = 8;
        caseMemory.Keep(changed);
        EXPECT_EQ(caseSaid, c.saidAtFirstChange);
        EXPECT_EQ(caseFile.movedTo.empty(), !goesAside);
        EXPECT_EQ(caseMemory.Notice(),
                  goesAside ? "Файл настроек «C:\\cure-trainer.ini» прочитан не полностью: "
                              "вместо непрочитанного взяты начальные значения. Прежний файл "
                              "сохранён как «C:\\cure-trainer.ini.unreadable»."
                            : "")
            << "the player is told where the old file is";
        // What a next run reads back: the change, and what was read before it.
        FakeSettingsFile next;
        // Feeds the written text to a second memory, as a restart would, which checks the text by
        // its meaning and not by its layout.
        next.reads = {Holding(caseFile.written)};
        const RememberedState reread =
            StateMemory(next, [](const std::string&) {}).Recall(kDesignState, kWindows, kScreens);
        EXPECT_EQ(reread.Pause, 8) << caseFile.written;
        EXPECT_EQ(reread.MobCast, c.mobCast) << caseFile.written;
        EXPECT_EQ(caseFile.written.find("Reuse"), std::string::npos)
            << "a setting the player never set is not written: " << caseFile.written;

        caseSaid.clear();
        // A second change finds a file the program wrote itself: even where the first one was
        // unreadable there is no new message and no second rename.
        changed.Pause = 9;
        caseMemory.Keep(changed);
        EXPECT_TRUE(caseSaid.empty()) << "the file now written is the program's own";
        EXPECT_LE(caseFile.movedTo.size(), 1U);
    }
}

// A file another program holds at the start is neither kept aside nor written while it is
// held; once it can be read, the player's changes of this run win, key by key (a window
// as a whole), the file's values are taken for the rest, and only what the file does not
// hold yet is written into it as it was.
TEST_F(StateMemoryTest, AHeldFileIsTakenOnceFreeWithThePlayersChangesOnTop) {
    // The leading remark and the CRLF line ends are there to show that a later write leaves the
    // rest of the text as it was.
    const std::string stored = "; mine\r\n[Settings]\r\nPause=7\r\nMobCast=9.5\r\n"
                               "[MobBar]\r\nLeft=100\r\nTop=120\r\nWidth=300\r\nHeight=30\r\n";
    const PixelRect playersBar{40, 50, 236, 24};
    struct Case {
        const char* name;
        // A plain function pointer, which lambdas convert to only when they capture nothing; that
        // is why the bar is passed in as an argument.
        void (*playerChanges)(RememberedState& state, const PixelRect& bar);
        FileRead once; // what the file holds when it can be read
        int pause;
        double mobCast;
        PixelRect mobBar;
        const char* written; // empty: nothing written
    };
    // Each case pairs a change made while the file was held with what the file turns out to hold.
    // A pause set to 7 equals the stored 7, so there is nothing to write. When the file is gone,
    // the new one gets Pause=12 alone, and the starting values are left out.
    const Case cases[] = {
        {"the player changed nothing", [](RememberedState&, const PixelRect&) {}, Holding(stored),
         7, 9.5, PixelRect{100, 120, 300, 30}, ""},
        {"the player changed the pause",
         [](RememberedState& state, const PixelRect&) { state.Pause = 12; }, Holding(stored), 12,
         9.5, PixelRect{100, 120, 300, 30},
         "; mine\r\n[Settings]\r\nPause=12\r\nMobCast=9.5\r\n"
         "[MobBar]\r\nLeft=100\r\nTop=120\r\nWidth=300\r\nHeight=30\r\n"},
        {"the player moved the mob's bar",
         [](RememberedState& state, const PixelRect& bar) { state.MobBar = bar; }, Holding(stored),
         7, 9.5, playersBar,
         "; mine\r\n[Settings]\r\nPause=7\r\nMobCast=9.5\r\n"
         "[MobBar]\r\nLeft=40\r\nTop=50\r\nWidth=236\r\nHeight=24\r\n"},
        {"the player set the pause the file has already",
         [](RememberedState& state, const PixelRect&) { state.Pause = 7; }, Holding(stored), 7, 9.5,
         PixelRect{100, 120, 300, 30}, ""},
        {"the file went meanwhile",
         [](RememberedState& state, const PixelRect&) { state.Pause = 12; },
         {Outcome::Missing, {}, {}},
         12,
         6.0,
         kDesignState.MobBar,
         "[Settings]\r\nPause=12\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeSettingsFile caseFile;
        caseFile.reads = {kHeldByAnother};
        std::vector<std::string> caseSaid;
        StateMemory caseMemory(caseFile,
                               [&](const std::string& line) { caseSaid.push_back(line); });

        RememberedState now = caseMemory.Recall(kDesignState, kWindows, kScreens);
        EXPECT_EQ(now, kDesignState) << "the starting values, at once";
        EXPECT_TRUE(caseMemory.Held());
        EXPECT_EQ(caseSaid, std::vector<std::string>{
                                "C:\\cure-trainer.ini: held by another program (The process "
                                "cannot access the file); the starting values are used until it "
                                "can be read, and nothing is written over it meanwhile"});
        c.playerChanges(now, playersBar);
        // While the file is held, Keep writes nothing, yet the change must survive until the file
        // can be read.
        caseMemory.Keep(now);
        // An empty result means the file is still held and the caller goes on with the state it
        // has.
        EXPECT_FALSE(caseMemory.RecallHeld(now, kWindows, kScreens)) << "still held";
        caseMemory.Keep(now);
        EXPECT_EQ(caseFile.saves, 0) << "nothing is written over a held file";

        caseFile.reads = {c.once};
        // The state passed in carries the player's changes. With Pause=12 set here and 7 in the
        // file, the result has 12 for the pause and the file's 9.5 for MobCast.
        const std::optional<RememberedState> taken = caseMemory.RecallHeld(now, kWindows, kScreens);
        // Has to stop the test on failure, because the value is dereferenced below.
        ASSERT_TRUE(taken);
        EXPECT_FALSE(caseMemory.Held());
        EXPECT_EQ(taken->Pause, c.pause);
        EXPECT_EQ(taken->MobCast, c.mobCast);
        EXPECT_EQ(taken->MobBar, c.mobBar);
        // The stored text has no section for this bar, so its starting place stays.
        EXPECT_EQ(taken->CharBar, kDesignState.CharBar);
        caseMemory.Keep(*taken);
        // Keep has now run three times in each case; at most this last call may save, and only if
        // the file lacks something.
        EXPECT_EQ(caseFile.saves, c.written[0] == '\0' ? 0 : 1);
        EXPECT_EQ(caseFile.written, c.written);
        EXPECT_TRUE(caseFile.movedTo.empty()) << "a held file is never kept aside";
        // Just the message from the first recall: that the file came free is not announced.
        EXPECT_EQ(caseSaid.size(), 1U);
        EXPECT_EQ(caseMemory.Notice(), "");
    }
}

TEST_F(StateMemoryTest, AFileHeldToTheEndIsNotWrittenAndThatIsSaid) {
    file.reads = {kHeldByAnother};
    const RememberedState recalled = Recall();
    said.clear();
    // The state equals the recalled one, so nothing is lost and the message leaves out the part
    // about lost changes.
    memory.Close(recalled);
    EXPECT_EQ(said, std::vector<std::string>{
                        "C:\\cure-trainer.ini: still held by another program; nothing is "
                        "written over it"});

    said.clear();
    memory.Keep(Stepped(9));
    // Now the pause differs from the recalled one and could not be saved, which adds the loss to
    // the message.
    memory.Close(Stepped(9));
    EXPECT_EQ(file.saves, 0);
    EXPECT_TRUE(file.movedTo.empty());
    EXPECT_EQ(said, std::vector<std::string>{
                        "C:\\cure-trainer.ini: still held by another program; nothing is "
                        "written over it, and what changed in this run is lost"});
}

// Held at first, then unreadable for good: the usual rules from then on.
TEST_F(StateMemoryTest, AHeldFileFoundUnreadableOnceFreeGoesAsideAtTheFirstChange) {
    file.reads = {kHeldByAnother};
    Recall();
    // One line is no setting, so the file counts as only partly read, though its Pause=7 is valid.
    file.reads = {Holding("[Settings]\nPause=7\nnot a setting\n")};
    // The player's 9 wins over the 7 in the file, as it would with a file read in full.
    const std::optional<RememberedState> taken = memory.RecallHeld(Stepped(9), kWindows, kScreens);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->Pause, 9);
    EXPECT_NE(memory.Notice(), "");
    memory.Keep(*taken);
    EXPECT_EQ(file.movedTo, std::vector<std::string>{".unreadable"});
    // The new file starts empty instead of from the old text, so the garbage line is gone and only
    // the changed pause is in it.
    EXPECT_EQ(file.written, "[Settings]\r\nPause=9\r\n");
}

TEST_F(StateMemoryTest, AFileKeptAsideEarlierIsNeverWrittenOver) {
    file.reads = {{Outcome::Failed, {}, "Access is denied."}};
    // Names already in use. The plain ending is tried first, then numbers from 2 upwards, which
    // leaves -3 as the first free one.
    file.taken = {".unreadable", ".unreadable-2"};
    Recall();
    said.clear();

    memory.Keep(Stepped(8));
    EXPECT_EQ(file.movedTo, std::vector<std::string>{".unreadable-3"});
    EXPECT_EQ(said, std::vector<std::string>{"C:\\cure-trainer.ini: kept aside as "
                                             "C:\\cure-trainer.ini.unreadable-3; a new file is "
                                             "written in its place"});
}

TEST_F(StateMemoryTest, AFileThatCannotBeKeptAsideIsNotWrittenOver) {
    file.reads = {{Outcome::Failed, {}, "Access is denied."}};
    Recall();
    said.clear();
    // Makes the rename fail. Writing anyway would destroy the only copy of what could not be read,
    // so Keep has to give up the save.
    file.moveProblem = "The process cannot access the file";

    memory.Keep(Stepped(8));
    // The second refused change adds no message: one line is expected for both.
    memory.Keep(Stepped(9));
    EXPECT_EQ(file.saves, 0);
    EXPECT_EQ(memory.Notice(), "Файл настроек «C:\\cure-trainer.ini» прочитан не полностью: "
                               "вместо непрочитанного взяты начальные значения. Отложить "
                               "прежний файл не удалось, поэтому он не перезаписывается, а "
                               "изменённые настройки не запоминаются.");
    EXPECT_EQ(said, std::vector<std::string>{
                        "C:\\cure-trainer.ini: cannot be written (the file that could not be "
                        "read is not written over, and it cannot be kept aside: The process "
                        "cannot access the file); what changes now is not remembered"});

    // Once the other program lets go, the file goes aside and the change is written.
    file.moveProblem.clear();
    memory.Keep(Stepped(10));
    EXPECT_EQ(file.movedTo, std::vector<std::string>{".unreadable"});
    EXPECT_NE(file.written.find("Pause=10\r\n"), std::string::npos) << file.written;
}

TEST_F(StateMemoryTest, NoMoreThanTheBoundIsRead) {
    // Blank lines are no garbage, so size alone can cause the message expected below.
    file.reads = {Holding(std::string(10 * kLargestSettingsFile, '\n'))};
    Recall();
    // The bound of 65536 plus one byte: the extra byte tells a file that just fits from one that
    // is longer.
    EXPECT_EQ(file.limits, std::vector<std::size_t>{65537});
    EXPECT_EQ(said.size(), 1U) << "a file past the bound, even of blank lines, is not ours";
}

TEST_F(StateMemoryTest, KeepWritesOnlyWhatTheFileDoesNotHoldYet) {
    file.reads = {Holding("[Settings]\nPause=7\n")};
    const RememberedState recalled = Recall();

    memory.Keep(recalled);
    EXPECT_EQ(file.saves, 0) << "what was just read is there already";

    memory.Keep(Stepped(8));
    // The same state again: it is in the file by now, so the count of saves stays at 1.
    memory.Keep(Stepped(8));
    EXPECT_EQ(file.saves, 1);
    EXPECT_NE(file.written.find("Pause=8\r\n"), std::string::npos) << file.written;
    EXPECT_TRUE(said.empty());
}

// The first change writes itself into the file as it was, and sets right a setting the
// file holds otherwise than the program uses it; nothing else of the file changes.
TEST_F(StateMemoryTest, TheFirstChangeSetsRightASettingThatFailedItsRule) {
    // Three deviations: 25 is above the range of MobCast, 4,5 has an older file's decimal comma,
    // and 5000,5000 lies off the only screen. The comma is accepted silently, so two messages are
    // expected, not three.
    file.reads = {Holding("; mine\n[Settings]\nMobCast=25\nReuse=4,5\n[MobBar]\nLeft=5000\n"
                          "Top=5000\n")};
    const RememberedState recalled = Recall();
    EXPECT_EQ(said.size(), 2U) << "the cast out of range, the bar on no screen";
    memory.Keep(recalled);
    EXPECT_EQ(file.saves, 0) << "nothing changed: nothing written";

    RememberedState changed = recalled;
    changed.Pause = 8;
    // Changing the pause takes the corrections along: 25 becomes 6.0 and 4,5 becomes 4.5, while
    // the new key goes to the end of its section.
    memory.Keep(changed);
    EXPECT_EQ(file.written, "; mine\r\n[Settings]\r\nMobCast=6.0\r\nReuse=4.5\r\nPause=8\r\n"
                            "[MobBar]\r\nLeft=5000\r\nTop=5000\r\n")
        << "the bar's place is the user's, never the design's";
}

// A window moved along one edge only is written whole: the next run takes a place only
// with both of its coordinates.
TEST_F(StateMemoryTest, AWindowsPlaceIsWrittenWholeThoughOneCoordinateChanged) {
    const RememberedState recalled = Recall();
    RememberedState moved = recalled;
    // Only Left changes, yet Top=495 is written with it. The main window gets no size in the file,
    // unlike the bar, whose changed height brings all four numbers along.
    moved.MainWindow.Left = 20;
    moved.MobBar.Height = 40;
    memory.Keep(moved);
    EXPECT_EQ(file.written, "[MainWindow]\r\nLeft=20\r\nTop=495\r\n\r\n"
                            "[MobBar]\r\nHeight=40\r\nLeft=498\r\nTop=516\r\nWidth=236\r\n");
}

TEST_F(StateMemoryTest, AFailedWriteIsSaidOnceUntilAWriteSucceedsAgain) {
    Recall();
    file.saveProblem = "Access is denied.";

    memory.Keep(Stepped(4));
    // Fails for the same reason as the change before it and stays silent, though the write was
    // attempted: the fake counts failed saves too.
    memory.Keep(Stepped(5));
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0], "C:\\cure-trainer.ini: cannot be written (Access is denied.); what "
                       "changes now is not remembered");
    EXPECT_EQ(file.saves, 2) << "each change is tried again";

    file.saveProblem.clear();
    // A good write ends the silence, so the failure after it is reported afresh.
    memory.Keep(Stepped(6));
    EXPECT_NE(file.written.find("Pause=6\r\n"), std::string::npos) << file.written;

    file.saveProblem = "The disk is full.";
    memory.Keep(Stepped(7));
    EXPECT_EQ(said.size(), 2u) << "a new failure after a good write is said again";
}

TEST_F(StateMemoryTest, AFailedWriteIsTriedAgainForTheSameState) {
    Recall();
    file.saveProblem = "The disk is full.";
    memory.Keep(Stepped(4));
    file.saveProblem.clear();

    // A failed write must not mark the state as stored; otherwise this call would find nothing new
    // and skip the save.
    memory.Keep(Stepped(4));
    EXPECT_NE(file.written.find("Pause=4\r\n"), std::string::npos) << "the state never reached "
                                                                      "the file";
}

} // namespace
} // namespace trainer
