// SPDX-License-Identifier: MIT
#pragma once

// A program that could not make its windows says why where each reader looks: a line
// on standard error and the debugger's output (ProgramMemory::ReportToDebugger), which a
// log of the program keeps, and the error box the player sees. The box gets no owner and
// no hook: whatever Program installed went with the half-made program.
// Call it from inside a catch block; it returns the program's exit code.
int ReportStartFailure() noexcept;
