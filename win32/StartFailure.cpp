// SPDX-License-Identifier: MIT
#include "win32/StartFailure.h"

#include "win32/ErrorBox.h"
#include "win32/ProgramMemory.h"

int ReportStartFailure() noexcept {
    // An owner already destroyed would make the box fail at once, unseen.
    error_box::Uninstall();
    try {
        ProgramMemory::ReportToDebugger("could not start: " + error_box::CurrentMessage());
    } catch (...) {
        // Out of memory even for the line: the box still tries.
    }
    error_box::ReportCurrentException();
    return 1;
}
