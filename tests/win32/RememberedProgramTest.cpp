// SPDX-License-Identifier: MIT
// The program keeps what the user changes once the change has ended, and at its end.
#include "HeldFile.h"
#include "TemporaryFolder.h"
#include "trainer/memory/RememberedStateFile.h"
#include "trainer/memory/SettingsText.h"
#include "win32/Program.h"
#include "win32/WholeFile.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The program's top-level windows of one class, made on this thread.
std::vector<HWND> WindowsOfClass(const wchar_t* className) {
    struct Search {
        const wchar_t* className;
        std::vector<HWND> found;
    } search{className, {}};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM param) {
            auto& wanted = *reinterpret_cast<Search*>(param);
            wchar_t name[64];
            if (GetClassNameW(window, name, 64) != 0 && std::wstring(name) == wanted.className) {
                wanted.found.push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND MobBar() {
    // The two bars share a class; the mob's opens left of and above the character's.
    const std::vector<HWND> bars = WindowsOfClass(L"CureTrainerCastBar");
    if (bars.size() != 2) {
        return nullptr;
    }
    RECT first;
    RECT second;
    GetWindowRect(bars[0], &first);
    GetWindowRect(bars[1], &second);
    return first.top < second.top ? bars[0] : bars[1];
}

std::string Stored(const std::wstring& path, const std::string& key) {
    const trainer::SettingsValues stored(
        trainer::ParseSettingsText(StoredFile(path).value_or("")).Values);
    return stored.Read(key).value_or("(none)");
}

// What the program's own message loop would have done with them by now.
void DeliverPosted() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
        if (message.message != WM_QUIT) {
            DispatchMessageW(&message);
        }
    }
}

// Runs the message loop until `done`, or for at most a few seconds; whether it came.
bool RunUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        DeliverPosted();
        Sleep(10);
    }
    return true;
}

TEST(RememberedProgram, KeepsEachChangeOnceItHasEnded) {
    const TemporaryFolder folder;
    ASSERT_TRUE(folder.Made());
    const std::wstring path = folder.In(L"cure-trainer\\cure-trainer.ini");
    RECT mainPlace;
    {
        Program program(SW_SHOWNORMAL, path);
        const std::vector<HWND> mains = WindowsOfClass(L"CureTrainerMain");
        ASSERT_EQ(mains.size(), 1U);
        const HWND main = mains[0];
        const HWND mobBar = MobBar();
        ASSERT_NE(mobBar, nullptr);
        ShowWindow(main, SW_SHOWNORMAL);
        EXPECT_EQ(Stored(path, std::string(trainer::kPauseKey)), "(none)")
            << "nothing changed, nothing written";

        // A step of the pause, the first spin edit: kept once it has stood still, or when
        // the user logs off before then (the process ends with no close).
        const HWND pauseEdit = FindWindowExW(main, nullptr, L"CureTrainerSpinEdit", nullptr);
        ASSERT_NE(pauseEdit, nullptr);
        SendMessageW(pauseEdit, WM_KEYDOWN, VK_UP, 0);
        EXPECT_EQ(Stored(path, std::string(trainer::kPauseKey)), "(none)") << "still stepping";
        SendMessageW(main, WM_ENDSESSION, FALSE, 0);
        EXPECT_EQ(Stored(path, std::string(trainer::kPauseKey)), "(none)")
            << "the log-off was cancelled: the run goes on";
        SendMessageW(main, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
        EXPECT_EQ(Stored(path, std::string(trainer::kPauseKey)), "4");

        // A resize in the system's loop: kept when the loop ends.
        SendMessageW(mobBar, WM_ENTERSIZEMOVE, 0, 0);
        SetWindowPos(mobBar, nullptr, 100, 120, 300, 40, SWP_NOZORDER | SWP_NOACTIVATE);
        EXPECT_EQ(Stored(path, "MobBar/Left"), "(none)") << "not before the loop ends";
        SendMessageW(mobBar, WM_EXITSIZEMOVE, 0, 0);
        EXPECT_EQ(Stored(path, "MobBar/Left"), "100");
        EXPECT_EQ(Stored(path, "MobBar/Width"), "300");

        // A move with no loop (a window manager's), closed before it was kept: kept at
        // the close. (Not minimized first: Wine waits seconds for a window manager to
        // iconify a window where there is none.)
        SetWindowPos(main, nullptr, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        GetWindowRect(main, &mainPlace);
        SendMessageW(main, WM_CLOSE, 0, 0);
        DeliverPosted();
        EXPECT_EQ(Stored(path, "MainWindow/Left"), std::to_string(mainPlace.left));
        EXPECT_EQ(Stored(path, "MainWindow/Top"), std::to_string(mainPlace.top));
    }
    // That the next run starts from it the end-to-end tests see: a second program here
    // would cost seconds, for Wine waits for a window manager to unmap each floating
    // window where there is none.
}

// A maximized history comes back maximized over the place it is restored to; neither a
// restore nor a maximize writes over that place, and each writes the maximized state.
TEST(RememberedProgram, AMaximizedHistoryComesBackMaximizedOverItsPlace) {
    const TemporaryFolder folder;
    ASSERT_TRUE(folder.Made());
    const std::wstring path = folder.In(L"cure-trainer.ini");
    ASSERT_EQ(WriteFileWhole(path, "[HistoryWindow]\r\nLeft=100\r\nTop=120\r\nWidth=640\r\n"
                                   "Height=400\r\nMaximized=1\r\n"),
              "");
    Program program(SW_SHOWNORMAL, path);
    const std::vector<HWND> mains = WindowsOfClass(L"CureTrainerMain");
    const std::vector<HWND> histories = WindowsOfClass(L"CureTrainerHistory");
    ASSERT_EQ(mains.size(), 1U);
    ASSERT_EQ(histories.size(), 1U);
    const HWND main = mains[0];
    const HWND history = histories[0];
    ShowWindow(main, SW_SHOWNORMAL);
    EXPECT_EQ(IsWindowVisible(history), FALSE) << "opens only when asked";

    // Ctrl+H's command, as the main window's accelerator sends it.
    constexpr WORD kHistoryCommand = 108;
    SendMessageW(main, WM_COMMAND, MAKEWPARAM(kHistoryCommand, 1), 0);
    EXPECT_NE(IsZoomed(history), FALSE);
    EXPECT_EQ(MonitorFromWindow(history, MONITOR_DEFAULTTONULL),
              MonitorFromPoint({100, 120}, MONITOR_DEFAULTTONULL));

    const auto place = [history] {
        RECT outer;
        GetWindowRect(history, &outer);
        RECT client;
        GetClientRect(history, &client);
        return std::vector<LONG>{outer.left, outer.top, client.right, client.bottom};
    };
    ShowWindow(history, SW_RESTORE);
    EXPECT_EQ(place(), (std::vector<LONG>{100, 120, 640, 400})) << "restored to its place";
    EXPECT_TRUE(RunUntil([&path] { return Stored(path, "HistoryWindow/Maximized") == "0"; }));
    EXPECT_EQ(Stored(path, "HistoryWindow/Left"), "100");
    EXPECT_EQ(Stored(path, "HistoryWindow/Width"), "640");

    ShowWindow(history, SW_MAXIMIZE);
    EXPECT_TRUE(RunUntil([&path] { return Stored(path, "HistoryWindow/Maximized") == "1"; }));
    SendMessageW(main, WM_CLOSE, 0, 0);
    DeliverPosted();
    EXPECT_EQ(Stored(path, "HistoryWindow/Top"), "120") << "a maximize keeps the place";
    EXPECT_EQ(Stored(path, "HistoryWindow/Height"), "400");
}

// Under Wine an X window manager restores a history that opened maximized to a place of
// its own and Wine follows it before the program's loop runs again: the history goes
// back to the place it was restored to, and the file keeps that place, not one of the
// manager's.
TEST(RememberedProgram, AMaximizedHistoryRestoredToAnotherPlaceGoesBackToItsOwn) {
    struct Follow {
        const char* name;
        std::vector<RECT> moves; // outer rectangles, as Wine follows the window manager
    };
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    const Follow cases[] = {
        {"to the window manager's spot", {{13, 18, 13 + 660, 18 + 440}}},
        {"the size of the screen, no longer maximized", {{0, 0, screenWidth, screenHeight}}},
        {"the screen's size, then the window manager's spot",
         {{0, 0, screenWidth, screenHeight}, {13, 18, 13 + 660, 18 + 440}}},
    };
    for (const Follow& follow : cases) {
        SCOPED_TRACE(follow.name);
        const TemporaryFolder folder;
        ASSERT_TRUE(folder.Made());
        const std::wstring path = folder.In(L"cure-trainer.ini");
        ASSERT_EQ(WriteFileWhole(path, "[HistoryWindow]\r\nLeft=100\r\nTop=120\r\nWidth=640\r\n"
                                       "Height=400\r\nMaximized=1\r\n"),
                  "");
        Program program(SW_SHOWNORMAL, path);
        const std::vector<HWND> mains = WindowsOfClass(L"CureTrainerMain");
        const std::vector<HWND> histories = WindowsOfClass(L"CureTrainerHistory");
        ASSERT_EQ(mains.size(), 1U);
        ASSERT_EQ(histories.size(), 1U);
        const HWND main = mains[0];
        const HWND history = histories[0];
        ShowWindow(main, SW_SHOWNORMAL);
        constexpr WORD kHistoryCommand = 108;
        SendMessageW(main, WM_COMMAND, MAKEWPARAM(kHistoryCommand, 1), 0);
        ASSERT_NE(IsZoomed(history), FALSE);

        ShowWindow(history, SW_RESTORE);
        for (const RECT& move : follow.moves) {
            SetWindowPos(history, nullptr, move.left, move.top, move.right - move.left,
                         move.bottom - move.top, SWP_NOZORDER | SWP_NOACTIVATE);
        }
        const auto place = [history] {
            RECT outer;
            GetWindowRect(history, &outer);
            RECT client;
            GetClientRect(history, &client);
            return std::vector<LONG>{outer.left, outer.top, client.right, client.bottom};
        };
        const std::vector<LONG> kept{100, 120, 640, 400};
        EXPECT_TRUE(RunUntil([&] { return place() == kept; }))
            << "at " << place()[0] << "," << place()[1] << " " << place()[2] << "x" << place()[3];
        // Whether it stays restored tells nothing here: with no window manager to take the
        // X window's maximized state off, Wine takes it for maximized again at the next
        // configure it hears. (The end-to-end tests restore it through openbox.)
        SendMessageW(main, WM_CLOSE, 0, 0);
        DeliverPosted();
        EXPECT_EQ((std::vector<std::string>{
                      Stored(path, "HistoryWindow/Left"), Stored(path, "HistoryWindow/Top"),
                      Stored(path, "HistoryWindow/Width"), Stored(path, "HistoryWindow/Height")}),
                  (std::vector<std::string>{"100", "120", "640", "400"}));
    }
}

// A virus scanner or a backup at logon holds the file for 5 s as the program starts: the
// program starts with the starting values, writes nothing over the file and never renames
// it, and takes its values once it is free.
TEST(RememberedProgram, AFileHeldAtTheStartIsTakenOnceFreeAndNotRenamed) {
    const TemporaryFolder folder;
    ASSERT_TRUE(folder.Made());
    const std::wstring path = folder.In(L"cure-trainer.ini");
    const std::string old = "; mine\r\n[Settings]\r\nPause=7\r\n";
    ASSERT_TRUE(StoreFile(path, old));
    const ULONGLONG heldSince = GetTickCount64();
    const HeldFile held(path, 5000);
    ASSERT_TRUE(held.Held());
    {
        Program program(SW_SHOWNORMAL, path);
        const std::vector<HWND> mains = WindowsOfClass(L"CureTrainerMain");
        ASSERT_EQ(mains.size(), 1U);
        const HWND main = mains[0];
        ShowWindow(main, SW_SHOWNORMAL);
        // Well past the hold and a few of the program's tries after it.
        while (GetTickCount64() - heldSince < 6500) {
            DeliverPosted();
            Sleep(20);
        }
        EXPECT_EQ(StoredFile(path), old) << "nothing to write: the player did nothing";
        EXPECT_FALSE(StoredFile(path + L".unreadable"));

        // One step up from the file's pause, not from the starting 3.
        const HWND pauseEdit = FindWindowExW(main, nullptr, L"CureTrainerSpinEdit", nullptr);
        ASSERT_NE(pauseEdit, nullptr);
        SendMessageW(pauseEdit, WM_KEYDOWN, VK_UP, 0);
        SendMessageW(main, WM_CLOSE, 0, 0);
        DeliverPosted();
    }
    EXPECT_EQ(StoredFile(path), "; mine\r\n[Settings]\r\nPause=8\r\n");
    EXPECT_FALSE(StoredFile(path + L".unreadable"));
}

} // namespace
