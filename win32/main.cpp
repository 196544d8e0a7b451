// SPDX-License-Identifier: MIT
#include "win32/Program.h"
#include "win32/SingleProgram.h"
#include "win32/StartFailure.h"

#include <commctrl.h>
#include <string>

// Claims the session's single start first, then prepares the common controls and the settings
// path, and last builds and runs the program. A start that finds another one ends before any of
// that.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
    SingleProgram single;
    switch (single.Claim(kMainWindowClass)) {
    case SingleProgram::Start::First:
        break;
    // Handing over to a running program counts as success, so the exit code is 0; an unanswered
    // claim gives 1.
    case SingleProgram::Start::Another:
        return 0;
    case SingleProgram::Start::Unanswered:
        ProgramMemory::ReportToDebugger(
            "another cure-trainer runs in this session but does not answer; no second one "
            "is started");
        return 1;
    }
    // The cure button's hint is a common control.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    const std::wstring settingsFile = ProgramMemory::StandardPath();
    // An empty path is only reported: the program still starts and receives it as it is.
    if (settingsFile.empty()) {
        ProgramMemory::ReportToDebugger(
            "the user's application data folder is unknown; nothing is remembered");
    }
    // An exception destroys the program object before the handler reports the failure.
    try {
        Program program(showCommand, settingsFile);
        return program.Run();
    } catch (...) {
        // A window that cannot be made at start-up leaves nothing to run.
        return ReportStartFailure();
    }
}
