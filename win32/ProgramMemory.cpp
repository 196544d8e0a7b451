// SPDX-License-Identifier: MIT
#include "win32/ProgramMemory.h"

#include "win32/Utf16.h"

#include <windows.h>
// After windows.h, which they need.
#include <knownfolders.h>
#include <shlobj.h>

std::wstring ProgramMemory::StandardPath() {
    wchar_t* folder = nullptr;
    std::wstring path;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &folder))) {
        path = std::wstring(folder) + L"\\cure-trainer\\cure-trainer.ini";
    }
    CoTaskMemFree(folder);
    return path;
}

ProgramMemory::ProgramMemory(std::wstring path, Report report)
    : file_(std::move(path)), report_(std::move(report)) {}

void ProgramMemory::ReportToDebugger(const std::string& line) {
    const std::string text = "cure-trainer: " + line + "\n";
    OutputDebugStringW(Widen(text).c_str());
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    if (error != nullptr && error != INVALID_HANDLE_VALUE) {
        DWORD written = 0;
        WriteFile(error, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    }
}

trainer::RememberedState ProgramMemory::Recall(const trainer::RememberedState& defaults,
                                               const trainer::WindowsKeeping& windows,
                                               std::span<const trainer::PixelRect> screens) {
    const std::string path = Narrow(file_.Path());
    if (const std::string problem = file_.ReadProblem(); !problem.empty()) {
        report_(path + ": " + problem);
    }
    const trainer::RememberedRead read =
        trainer::ReadRememberedState(file_, path, defaults, windows, screens);
    for (const std::string& notice : read.Notices) {
        report_(notice);
    }
    kept_ = read.State;
    return read.State;
}

void ProgramMemory::Keep(const trainer::RememberedState& state) {
    if (kept_ == state) {
        return;
    }
    trainer::WriteRememberedState(file_, state);
    const std::string problem = file_.Save();
    if (problem.empty()) {
        kept_ = state;
        writeFailureReported_ = false;
        return;
    }
    // Once is enough: every step and every move would say it again.
    if (!writeFailureReported_) {
        writeFailureReported_ = true;
        report_(Narrow(file_.Path()) + ": cannot be written (" + problem +
                "); what changes now is not remembered");
    }
}
