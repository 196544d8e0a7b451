// SPDX-License-Identifier: MIT
// The settings file as the program may find it (missing, empty, garbled, holding values
// no spin edit could reach, unreadable, in a folder that cannot be written) and what it
// keeps there, through Windows' own file and profile functions.
#include "win32/ProgramMemory.h"

#include "HeldFile.h"
#include "TemporaryFolder.h"
#include "win32/SystemErrorText.h"
#include "win32/Utf16.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>
#include <windows.h>

namespace {

// Takes the array by reference so that N counts the closing zero, which N - 1 drops. Zeros inside
// the text are kept; built from a plain pointer, the garbage case below, whose first byte is zero,
// would come out as an empty string.
template <std::size_t N> std::string Bytes(const char (&text)[N]) {
    return std::string(text, N - 1);
}

// The starting values handed to each Recall, and the base of the expected states. The members are
// filled by position: pause 3, the mob's cast 6.0, the character's cast 0.5, reuse 2.5, then the
// places. The "using 6.0" and "using 498,516" in the expected lines are these values, so a change
// here must be made there too.
const trainer::RememberedState kDesign{3,
                                       6.0,
                                       0.5,
                                       2.5,
                                       {759, 495, 592, 288},
                                       {498, 516, 244, 32},
                                       {497, 593, 242, 33},
                                       {588, 699, 95, 49},
                                       std::nullopt,
                                       std::nullopt};
// Left, top, width and height, not right and bottom: one screen from 0,0 that ends before
// 1024,768.
const trainer::PixelRect kScreens[] = {{0, 0, 1024, 768}};

// Returns the place unchanged, so the whole window counts as the part that can be grabbed and the
// tests depend on no window's own shape.
trainer::WindowKeeping WholeWindowGrabbed() {
    return {8, 8, [](const trainer::PixelRect& place) { return place; }};
}

trainer::WindowsKeeping WholeWindowsGrabbed() {
    return {WholeWindowGrabbed(), WholeWindowGrabbed(), WholeWindowGrabbed(), WholeWindowGrabbed(),
            WholeWindowGrabbed()};
}

// A settings folder of the test's own.
class SettingsFolder : public testing::Test {
protected:
    // A fatal failure here makes the framework skip the test's body, so no test runs without its
    // folder.
    void SetUp() override { ASSERT_TRUE(folder_.Made()); }

    std::wstring In(const std::wstring& name) const { return folder_.In(name); }

    // ASSERT_TRUE needs a function that returns void, and on failure leaves this function, not the
    // test that called it. It is static so that the lambdas without captures below can call it.
    static void Store(const std::wstring& path, const std::string& bytes) {
        ASSERT_TRUE(StoreFile(path, bytes));
    }
    // Gives the bytes as they are on disk, so comparisons cover line ends as well; a missing file
    // gives an empty optional.
    static std::optional<std::string> Stored(const std::wstring& path) { return StoredFile(path); }

    struct Recalled {
        trainer::RememberedState state;
        std::vector<std::string> said;
    };

    // Each call makes a ProgramMemory of its own, as a new start of the program would, so what it
    // returns comes from the file and not from an earlier call. The lines reported go to this
    // call's own list and leave a test's `said` as it was.
    static Recalled Recall(const std::wstring& path) {
        Recalled recalled;
        ProgramMemory memory(
            path, [&recalled](const std::string& line) { recalled.said.push_back(line); });
        recalled.state = memory.Memory().Recall(kDesign, WholeWindowsGrabbed(), kScreens);
        return recalled;
    }

private:
    TemporaryFolder folder_;
};

// Gives the starting values with one change applied to a copy. It takes a plain function pointer,
// so the lambdas passed in cannot capture anything from the test.
trainer::RememberedState With(void (*change)(trainer::RememberedState&)) {
    trainer::RememberedState state = kDesign;
    change(state);
    return state;
}

// Writes each case's file, recalls it once and compares both the state and the reported lines. A
// bad value falls back by itself: with MobCast=25 the mob's cast returns to 6.0 while Pause=7 from
// the same file is still taken.
TEST_F(SettingsFolder, EachStoredFileGivesWhatCanBeTrusted) {
    struct Case {
        const char* name;
        std::optional<std::string> file; // none: no file at all
        trainer::RememberedState recalled;
        std::vector<std::string> said; // the endings of the lines reported
    };
    // In the oversized file the zeros of MobCast run across the 65536 byte limit, so Pause before
    // them is taken, while the cut number and the Reuse after it are not. The Unicode text is 2
    // bytes of mark and 21 characters of 2 bytes, hence 44; its literal is split before the 7
    // because "\07" would be read as one octal escape.
    const Case cases[] = {
        {"no file: the first run", std::nullopt, kDesign, {}},
        {"an empty file", "", kDesign, {}},
        {"garbage bytes around good values",
         Bytes("\0\xff\xfe garbage [[[\r\n===\r\n[Settings]\r\nPause=7\r\n\x01\x02=3\r\n"
               "Reuse=\x01\xff\r\n[MobBar\r\n[CharBar]\r\nWidth=300\r\n"),
         With([](trainer::RememberedState& s) {
             // Reuse has its name but no readable number, so it gets its own line and falls back
             // to 2.5. The four lines counted are the other broken ones: the first, "===", the one
             // with control bytes for a name, and "[MobBar" without its bracket. The sections
             // after them are still read.
             s.Pause = 7;
             s.CharBar.Width = 300;
         }),
         {"holds 4 lines that are not a setting; only what could be read of it is used; the "
          "file is kept aside before the first change is written",
          "\": not a plain decimal number; using 2.5"}},
        {"a setting out of range",
         "[Settings]\r\nPause=7\r\nMobCast=25\r\n",
         With([](trainer::RememberedState& s) { s.Pause = 7; }),
         {"Settings/MobCast=\"25\": out of range 1.0 to 20.0; using 6.0"}},
        {"a setting off its step",
         "[Settings]\nCharCast=0.55\nReuse=4.5\n",
         With([](trainer::RememberedState& s) { s.Reuse = 4.5; }),
         {"Settings/CharCast=\"0.55\": not on the step of 0.1; using 0.5"}},
        {"every value a run keeps",
         "[Settings]\r\nPause=120\r\nMobCast=20.0\r\nCharCast=0.1\r\nReuse=20.0\r\n"
         "[MainWindow]\r\nLeft=10\r\nTop=20\r\n"
         "[MobBar]\r\nLeft=100\r\nTop=50\r\nWidth=300\r\nHeight=30\r\n",
         With([](trainer::RememberedState& s) {
             // 20.0 is the upper end of the range 1.0 to 20.0 and is accepted, so the limits are
             // inclusive.
             s.Pause = 120;
             s.MobCast = 20.0;
             s.CharCast = 0.1;
             s.Reuse = 20.0;
             // The file gives the main window no size, so 592 x 288 stays from the starting
             // values.
             s.MainWindow.Left = 10;
             s.MainWindow.Top = 20;
             s.MobBar = {100, 50, 300, 30};
         }),
         {}},
        {"a file far larger than any settings file",
         "[Settings]\r\nPause=5\r\nMobCast=6." + std::string(70000, '0') + "1\r\nReuse=4.5\r\n",
         With([](trainer::RememberedState& s) { s.Pause = 5; }),
         {"is larger than any settings file (over 65536 bytes); only its first lines are read; "
          "the file is kept aside before the first change is written"}},
        {"a file Notepad saved as Unicode",
         std::string("\xff\xfe[\0S\0e\0t\0t\0i\0n\0g\0s\0]\0\r\0\n\0P\0a\0u\0s\0e\0=\0"
                     "7\0\r\0\n\0",
                     44),
         With([](trainer::RememberedState& s) { s.Pause = 7; }),
         {}},
        {"a place on no screen",
         "[MobBar]\r\nLeft=5000\r\nTop=5000\r\n",
         kDesign,
         {"MobBar/Left,Top=\"5000,5000\": the window could not be grabbed on any screen; "
          "using 498,516"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::wstring path = In(L"cure-trainer.ini");
        // The cases share one path, and a case without a file must not find the one before it. The
        // first time there is nothing to delete, so the result is not looked at.
        DeleteFileW(path.c_str());
        if (c.file) {
            Store(path, *c.file);
        }
        const Recalled recalled = Recall(path);
        EXPECT_EQ(recalled.state, c.recalled);
        // Must be fatal: the loop below indexes both lists by the same i.
        ASSERT_EQ(recalled.said.size(), c.said.size());
        for (std::size_t i = 0; i < c.said.size(); ++i) {
            // Only the start and the end are compared, so the expected text need not repeat what
            // stands between, such as the garbled value of Reuse.
            EXPECT_TRUE(recalled.said[i].starts_with(Narrow(path))) << recalled.said[i];
            EXPECT_TRUE(recalled.said[i].ends_with(c.said[i])) << recalled.said[i];
        }
    }
}

// A file that could not be read wholly goes aside under the first name no earlier kept
// file, nor anything else, has; what already stands under those names stays as it was.
TEST_F(SettingsFolder, AFileKeptAsideTakesTheFirstFreeNameAndLeavesEarlierOnesBe) {
    struct Case {
        const char* name;
        std::vector<std::wstring> taken; // suffixes already on disk, as files
        bool takenByAFolder;             // the first of them a folder instead
        std::wstring keptAs;
    };
    const Case cases[] = {
        {"nothing kept before", {}, false, L".unreadable"},
        {"a file kept by an earlier run", {L".unreadable"}, false, L".unreadable-2"},
        {"two earlier ones", {L".unreadable", L".unreadable-2"}, false, L".unreadable-3"},
        {"a folder under the first name", {L".unreadable"}, true, L".unreadable-2"},
    };
    // One good setting and one line that is none: the pause of 7 can be recalled, yet the file
    // counts as not wholly read and has to be put aside.
    const std::string unreadable = "[Settings]\r\nPause=7\r\n\x01\xff not a setting\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case, since a file put aside in one case would take a name that the
        // next expects to be free.
        TemporaryFolder folder;
        ASSERT_TRUE(folder.Made());
        const std::wstring path = folder.In(L"cure-trainer.ini");
        Store(path, unreadable);
        for (std::size_t i = 0; i < c.taken.size(); ++i) {
            if (i == 0 && c.takenByAFolder) {
                ASSERT_NE(CreateDirectoryW((path + c.taken[i]).c_str(), nullptr), FALSE);
            } else {
                // The text differs by index, so an earlier file that was overwritten or swapped
                // with another would show.
                Store(path + c.taken[i], "earlier " + std::to_string(i));
            }
        }

        std::vector<std::string> said;
        {
            ProgramMemory memory(path, [&said](const std::string& line) { said.push_back(line); });
            EXPECT_EQ(memory.Memory().Recall(kDesign, WholeWindowsGrabbed(), kScreens).Pause, 7);
            // The recall only reports the bad line; the file goes aside when a changed state is
            // first kept. That makes the two lines checked below, the second naming the place it
            // went to.
            memory.Memory().Keep(With([](trainer::RememberedState& s) { s.Pause = 8; }));
        }
        // The file put aside is the original byte for byte, garbage included.
        EXPECT_EQ(Stored(path + c.keptAs), unreadable);
        for (std::size_t i = 0; i < c.taken.size(); ++i) {
            if (i == 0 && c.takenByAFolder) {
                EXPECT_NE(
                    GetFileAttributesW((path + c.taken[i]).c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0U);
            } else {
                EXPECT_EQ(Stored(path + c.taken[i]), "earlier " + std::to_string(i));
            }
        }
        EXPECT_EQ(Recall(path).state.Pause, 8);
        ASSERT_EQ(said.size(), 2U);
        EXPECT_EQ(said[1], Narrow(path) + ": kept aside as " + Narrow(path + c.keptAs) +
                               "; a new file is written in its place");
    }
}

TEST_F(SettingsFolder, AFileThatCannotBeReadIsSaidAndTheDesignUsed) {
    // A folder where the file should be: there, but no file to read.
    const std::wstring path = In(L"cure-trainer.ini");
    // The path exists, so this is not taken for a first run, which would report nothing.
    ASSERT_NE(CreateDirectoryW(path.c_str(), nullptr), FALSE);
    const Recalled recalled = Recall(path);
    EXPECT_EQ(recalled.state, kDesign);
    ASSERT_EQ(recalled.said.size(), 1U);
    EXPECT_NE(recalled.said[0].find("cannot be read"), std::string::npos) << recalled.said[0];
}

TEST_F(SettingsFolder, WhatIsKeptComesBackAndTheFolderIsMade) {
    // The folder in this path does not exist yet, so the first write has to make it.
    const std::wstring path = In(L"cure-trainer\\cure-trainer.ini");
    const trainer::RememberedState changed = With([](trainer::RememberedState& s) {
        s.Pause = 4;
        s.CharCast = 2.5;
        s.MainWindow.Left = -100; // on a screen left of the primary one, once
        s.CureButton = {40, 30, 120, 60};
    });
    std::vector<std::string> said;
    ProgramMemory memory(path, [&said](const std::string& line) { said.push_back(line); });
    memory.Memory().Recall(kDesign, WholeWindowsGrabbed(), kScreens);
    memory.Memory().Keep(changed);
    // Neither the missing file nor the missing folder is worth a line: this is what a first run
    // looks like.
    EXPECT_TRUE(said.empty());
    EXPECT_FALSE(Stored(path + L".new")) << "the new file is moved over the old one";

    // The left screen spans -1024 to 0, so the main window's left edge at -100 lies on it.
    const trainer::PixelRect screensThen[] = {{-1024, 0, 1024, 768}, {0, 0, 1024, 768}};
    // A second memory on the same path has to get the values from disk. Both add to one list, so
    // the later check covers the two of them.
    ProgramMemory again(path, [&said](const std::string& line) { said.push_back(line); });
    EXPECT_EQ(again.Memory().Recall(kDesign, WholeWindowsGrabbed(), screensThen), changed);
    EXPECT_TRUE(said.empty());
    const std::optional<std::string> text = Stored(path);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("[Settings]\r\n"), std::string::npos) << *text;
    EXPECT_NE(text->find("CharCast=2.5\r\n"), std::string::npos) << *text;
}

TEST_F(SettingsFolder, AFailedWriteIsSaidOnceAndLeavesTheOldFileWhole) {
    const std::string old = "[Settings]\r\nPause=7\r\n";
    struct Case {
        const char* name;
        std::wstring path;
        // The path is passed in because a function pointer carries no captures.
        void (*prepare)(const std::wstring& path);
    };
    const Case cases[] = {
        // A file where the folder should be: no folder can be made there.
        {"a folder that cannot be made", In(L"blocked\\cure-trainer.ini"),
         [](const std::wstring& path) { Store(path.substr(0, path.rfind(L'\\')), "in the way"); }},
        {"a read-only file", In(L"read-only.ini"),
         [](const std::wstring& path) {
             Store(path, "[Settings]\r\nPause=7\r\n");
             SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY);
         }},
        // Every name the new file could have beside it taken, by folders.
        {"no new file can be written", In(L"no-new.ini"),
         [](const std::wstring& path) {
             Store(path, "[Settings]\r\nPause=7\r\n");
             // The count must cover each name the program tries. Were one left free, the write
             // would succeed and nothing would be reported.
             for (int n = 1; n <= 100; ++n) {
                 CreateDirectoryW((path + L".~" + std::to_wstring(n) + L".tmp").c_str(), nullptr);
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare(c.path);
        // Empty in the case of the blocked folder, where the check at the end then means that
        // still no file is there.
        const std::optional<std::string> before = Stored(c.path);
        std::vector<std::string> said;
        ProgramMemory memory(c.path, [&said](const std::string& line) { said.push_back(line); });
        memory.Memory().Recall(kDesign, WholeWindowsGrabbed(), kScreens);
        memory.Memory().Keep(With([](trainer::RememberedState& s) { s.Pause = 9; }));
        // A different pause from the one before, so this is a change to write too; it fails again
        // but must add no second line.
        memory.Memory().Keep(With([](trainer::RememberedState& s) { s.Pause = 10; }));
        ASSERT_EQ(said.size(), 1U) << "once is enough";
        EXPECT_TRUE(said[0].starts_with(Narrow(c.path) + ": cannot be written (")) << said[0];
        EXPECT_EQ(Stored(c.path), before) << "the old file, whole, or none";
    }
}

TEST_F(SettingsFolder, FilesNamedLikeANewOneAreNeitherReadNorTouched) {
    // The user's own file, and a write cut short after its new file was begun: the old
    // file is still the file, and neither of the others is the program's to change.
    const std::wstring path = In(L"cure-trainer.ini");
    Store(path, "[Settings]\r\nPause=7\r\n");
    Store(path + L".new", "[Settings]\r\nPause=3\r\n");
    // Takes a name the program uses for its own new files, so the write below has to find another
    // one.
    Store(path + L".~1.tmp", "[Settings]\r\nPau");
    EXPECT_EQ(Recall(path).state.Pause, 7);

    // Any reported line fails the test: the files alongside are not worth mentioning either.
    ProgramMemory memory(path, [](const std::string& line) { ADD_FAILURE() << line; });
    memory.Memory().Recall(kDesign, WholeWindowsGrabbed(), kScreens);
    memory.Memory().Keep(With([](trainer::RememberedState& s) { s.Pause = 8; }));
    EXPECT_EQ(Recall(path).state.Pause, 8);
    EXPECT_EQ(Stored(path + L".new"), std::optional<std::string>("[Settings]\r\nPause=3\r\n"));
    EXPECT_EQ(Stored(path + L".~1.tmp"), std::optional<std::string>("[Settings]\r\nPau"));
}

// A virus scanner or a backup at logon holds the file: the program starts with the
// starting values at once, writes nothing over the file and never puts it aside, and
// takes it once free, with the player's changes of the meantime on top.
TEST_F(SettingsFolder, AFileHeldAtTheStartIsTakenOnceFreeAndNeverPutAside) {
    const std::wstring path = In(L"cure-trainer.ini");
    const std::string old = "; mine\r\n[Settings]\r\nPause=7\r\nCharCast=2.5\r\n";
    Store(path, old);
    // The file has to be stored first, as the holder opens an existing one. The 60 seconds are
    // only an upper bound: LetGo below frees it sooner, and the destructor ends the wait if the
    // test stops early.
    HeldFile held(path, 60000);
    // If the hold had failed, the file would simply be read and the rest would test nothing of the
    // waiting.
    ASSERT_TRUE(held.Held());
    std::vector<std::string> said;
    ProgramMemory memory(path, [&said](const std::string& line) { said.push_back(line); });
    trainer::StateMemory& state = memory.Memory();
    EXPECT_EQ(state.Recall(kDesign, WholeWindowsGrabbed(), kScreens), kDesign);
    ASSERT_EQ(said.size(), 1U);
    EXPECT_EQ(said[0], Narrow(path) + ": held by another program (" +
                           SystemErrorText(ERROR_SHARING_VIOLATION) +
                           "); the starting values are used until it can be read, and nothing "
                           "is written over it meanwhile");

    const trainer::RememberedState stepped = With([](trainer::RememberedState& s) { s.Pause = 8; });
    // A change made while the file is held: it must not reach the disk yet, which the comparison
    // with `old` confirms once the file can be opened again.
    state.Keep(stepped);
    EXPECT_FALSE(state.RecallHeld(stepped, WholeWindowsGrabbed(), kScreens)) << "still held";
    held.LetGo();
    EXPECT_EQ(Stored(path), old) << "nothing written over it while held";

    // `stepped` differs from the starting values in the pause alone, so 8 wins over the file's 7.
    // Its cast time is still the starting 0.5, so the file's 2.5 is taken.
    const std::optional<trainer::RememberedState> taken =
        state.RecallHeld(stepped, WholeWindowsGrabbed(), kScreens);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->Pause, 8) << "the player's";
    EXPECT_EQ(taken->CharCast, 2.5) << "the file's";
    state.Keep(*taken);
    // Just the pause's line changes: the user's own comment and the order of the lines stay, and
    // settings the file never had are not added.
    EXPECT_EQ(Stored(path), "; mine\r\n[Settings]\r\nPause=8\r\nCharCast=2.5\r\n");
    EXPECT_FALSE(Stored(path + L".unreadable"));
    // Still the one line from the start: neither the failed attempt nor taking the file later
    // reports anything.
    EXPECT_EQ(said.size(), 1U);
}

} // namespace
