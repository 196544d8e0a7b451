// SPDX-License-Identifier: MIT
#include "AppliedPriority.h"

#include <string>
#include <windows.h>

// After <windows.h>, whose types it uses.
#include <tlhelp32.h>

namespace {

// GetThreadDescription came with Windows 10 1607: looked up, as the timer looks up its
// counterpart.
using GetDescription = HRESULT(WINAPI*)(HANDLE, PWSTR*);

// Null when kernel32 lacks the export, so the caller must check the result before HasName calls
// through it.
GetDescription FindGetDescription() {
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    const FARPROC found =
        kernel != nullptr ? GetProcAddress(kernel, "GetThreadDescription") : nullptr;
    // Going through the generic void (*)() avoids a compiler warning about mismatched function
    // types; a null stays null.
    return reinterpret_cast<GetDescription>(reinterpret_cast<void (*)()>(found));
}

bool HasName(HANDLE thread, GetDescription getDescription, std::string_view name) {
    PWSTR description = nullptr;
    if (FAILED(getDescription(thread, &description)) || description == nullptr) {
        return false;
    }
    const std::wstring wide(description);
    // The system allocates the string for the caller, so it is freed here, once the copy is made.
    LocalFree(description);
    // Widened char by char, so the name must be plain ASCII to match.
    return wide == std::wstring(name.begin(), name.end());
}

} // namespace

std::optional<int> AppliedPriorityOfThreadNamed(std::string_view name) {
    const GetDescription getDescription = FindGetDescription();
    // With this flag the process id is ignored: the snapshot holds the threads of the whole
    // system, hence the owner check below.
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (getDescription == nullptr || snapshot == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    std::optional<int> applied;
    THREADENTRY32 entry{};
    // Thread32First fails unless dwSize is set.
    entry.dwSize = sizeof entry;
    for (BOOL more = Thread32First(snapshot, &entry); more && !applied;
         more = Thread32Next(snapshot, &entry)) {
        if (entry.th32OwnerProcessID != GetCurrentProcessId()) {
            continue;
        }
        const HANDLE thread =
            OpenThread(THREAD_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ThreadID);
        // A thread may have ended since the snapshot was taken.
        if (thread == nullptr) {
            continue;
        }
        if (HasName(thread, getDescription, name)) {
            // This is the level relative to the process's priority class.
            applied = GetThreadPriority(thread);
        }
        CloseHandle(thread);
    }
    CloseHandle(snapshot);
    return applied;
}
