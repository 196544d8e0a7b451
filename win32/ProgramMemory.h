// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/memory/StateMemory.h"
#include "win32/IniSettingsFile.h"

#include <string>

// The trainer's memory between runs (trainer/memory/StateMemory.h) in the program's INI file.
class ProgramMemory {
public:
    using Report = trainer::StateMemory::Report;

    // %APPDATA%\cure-trainer\cure-trainer.ini, the user's roaming application data; empty
    // when Windows cannot say where that is.
    static std::wstring StandardPath();

    // `report` gets lines without the program's name; ReportToDebugger by default.
    explicit ProgramMemory(std::wstring path, Report report = ReportToDebugger);

    ProgramMemory(const ProgramMemory&) = delete;
    ProgramMemory& operator=(const ProgramMemory&) = delete;

    trainer::StateMemory& Memory() { return memory_; }

    // A program made for the desktop has no console: the line goes to the debugger's
    // output (OutputDebugString, which a debugger, Sysinternals' DebugView or Wine's
    // debug channel shows), and to standard error as well when the program was started
    // with one (redirected from a command prompt, or under Wine from a terminal).
    static void ReportToDebugger(const std::string& line);

private:
    IniSettingsFile file_;
    trainer::StateMemory memory_;
};
