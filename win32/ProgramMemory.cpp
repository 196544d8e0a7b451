// SPDX-License-Identifier: MIT
#include "win32/ProgramMemory.h"

#include "win32/Utf16.h"

#include <windows.h>
// After windows.h, which they need.
#include <knownfolders.h>
#include <shlobj.h>

// Locates the INI file, hands it to the state memory kept in it, and sends that memory's report
// lines to the debugger and to standard error if there is one.
std::wstring ProgramMemory::StandardPath() {
    wchar_t* folder = nullptr;
    std::wstring path;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &folder))) {
        path = std::wstring(folder) + L"\\cure-trainer\\cure-trainer.ini";
    }
    // The shell's string must be freed even when the call fails, and CoTaskMemFree accepts null.
    CoTaskMemFree(folder);
    return path;
}

// memory_ is built on file_, so file_ has to stay declared first in the class.
ProgramMemory::ProgramMemory(std::wstring path, Report report)
    : file_(std::move(path)), memory_(file_, std::move(report)) {}

void ProgramMemory::ReportToDebugger(const std::string& line) {
    const std::string text = "cure-trainer: " + line + "\n";
    OutputDebugStringW(Widen(text).c_str());
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    if (error != nullptr && error != INVALID_HANDLE_VALUE) {
        DWORD written = 0;
        WriteFile(error, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    }
}
