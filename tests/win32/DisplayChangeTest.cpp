// SPDX-License-Identifier: MIT
// A changed display brings a window the user left off the new screen back onto its work
// area.
#include "win32/Program.h"

#include <gtest/gtest.h>

namespace {

RECT WorkAreaOf(HWND window) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &info);
    return info.rcWork;
}

TEST(DisplayChange, BringsABarOffTheScreenOntoTheWorkAreaByTheLeastMove) {
    const Program program(SW_SHOWNORMAL, L"");
    const HWND main = FindWindowW(L"CureTrainerMain", nullptr);
    const HWND bar = FindWindowW(L"CureTrainerCastBar", nullptr);
    ASSERT_NE(main, nullptr);
    ASSERT_NE(bar, nullptr);
    RECT start;
    GetWindowRect(bar, &start);
    const int width = start.right - start.left;
    const int height = start.bottom - start.top;
    const RECT work = WorkAreaOf(bar);

    // Where a larger screen, or a second one, that has gone left the bar.
    const struct {
        const char* name;
        POINT left;
        POINT expected;
    } cases[] = {
        {"beyond the bottom right corner",
         {work.right + 300, work.bottom + 200},
         {work.right - width, work.bottom - height}},
        {"beyond the top left corner",
         {work.left - width - 300, work.top - height - 200},
         {work.left, work.top}},
        {"half off the right edge",
         {work.right - width / 2, work.top + 40},
         {work.right - width, work.top + 40}},
    };
    for (const auto& row : cases) {
        // Dragged there by the user: a move loop that ended there.
        SendMessageW(bar, WM_ENTERSIZEMOVE, 0, 0);
        SetWindowPos(bar, nullptr, row.left.x, row.left.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(bar, WM_EXITSIZEMOVE, 0, 0);
        RECT left;
        GetWindowRect(bar, &left);
        ASSERT_EQ(left.left, row.left.x) << row.name << ": the bar was not put off the screen";
        ASSERT_EQ(left.top, row.left.y) << row.name << ": the bar was not put off the screen";

        SendMessageW(main, WM_DISPLAYCHANGE, 32,
                     MAKELPARAM(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)));

        RECT after;
        GetWindowRect(bar, &after);
        EXPECT_EQ(after.left, row.expected.x) << row.name;
        EXPECT_EQ(after.top, row.expected.y) << row.name;
        EXPECT_EQ(after.right - after.left, width) << row.name << ": the size stays";
        EXPECT_EQ(after.bottom - after.top, height) << row.name << ": the size stays";
    }
}

} // namespace
