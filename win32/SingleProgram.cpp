// SPDX-License-Identifier: MIT
#include "win32/SingleProgram.h"

namespace {

// How long a second start waits for the first one's main window to answer.
constexpr DWORD kAnswerMs = 2000;
constexpr DWORD kLookAgainMs = 50;

// Local\: the session's own namespace, so another user's session has its own program.
constexpr wchar_t kMutexName[] = L"Local\\cure-trainer.one-program";

bool BringToFront(HWND window, DWORD waitMs) {
    // A hung program leaves its windows where they are, and the second start says so.
    DWORD_PTR ignored = 0;
    if (SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, waitMs, &ignored) == 0) {
        return false;
    }
    // Restored, the main window brings back the floating windows it hid.
    if (IsIconic(window) != FALSE) {
        ShowWindow(window, SW_RESTORE);
    }
    // A program the user just started may hand the foreground on.
    SetForegroundWindow(window);
    return true;
}

} // namespace

SingleProgram::~SingleProgram() {
    if (mutex_ != nullptr) {
        CloseHandle(mutex_);
    }
}

SingleProgram::Start SingleProgram::Claim(const wchar_t* mainWindowClass) {
    mutex_ = CreateMutexW(nullptr, FALSE, kMutexName);
    const DWORD error = GetLastError();
    // Denied, the mutex is there, made by a program that runs with other rights; any
    // other failure tells of no program, and a player is better served by this one.
    if (mutex_ != nullptr ? error != ERROR_ALREADY_EXISTS : error != ERROR_ACCESS_DENIED) {
        return Start::First;
    }
    // The first program may still be starting, its mutex made but its window not yet.
    const ULONGLONG deadline = GetTickCount64() + kAnswerMs;
    for (ULONGLONG now = GetTickCount64(); now < deadline; now = GetTickCount64()) {
        if (const HWND window = FindWindowW(mainWindowClass, nullptr); window != nullptr) {
            return BringToFront(window, static_cast<DWORD>(deadline - now)) ? Start::Another
                                                                            : Start::Unanswered;
        }
        Sleep(kLookAgainMs);
    }
    return Start::Unanswered;
}
