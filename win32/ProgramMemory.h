// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/PixelRect.h"
#include "trainer/RememberedState.h"
#include "trainer/RememberedStateFile.h"
#include "win32/IniSettingsFile.h"

#include <functional>
#include <optional>
#include <span>
#include <string>

// What the program remembers from one run to the next (trainer/RememberedState.h), kept
// in its settings file. Nothing it meets there stops the program: a value that fails its
// rule, a file that cannot be read or written, each is said once, in one line to
// `report`, and the program goes on with the starting values.
class ProgramMemory {
public:
    using Report = std::function<void(const std::string& line)>;

    // %APPDATA%\cure-trainer\cure-trainer.ini, the user's roaming application data; empty
    // when Windows cannot say where that is.
    static std::wstring StandardPath();

    // `report` gets lines without the program's name; ReportToDebugger by default.
    explicit ProgramMemory(std::wstring path, Report report = ReportToDebugger);

    // What the last run left, every value checked; `defaults` where nothing usable is
    // stored. `screens` are the screens' work areas now.
    trainer::RememberedState Recall(const trainer::RememberedState& defaults,
                                    const trainer::WindowsKeeping& windows,
                                    std::span<const trainer::PixelRect> screens);

    // Writes `state` unless the file holds it already.
    void Keep(const trainer::RememberedState& state);

    // A program made for the desktop has no console: the line goes to the debugger's
    // output (OutputDebugString, which a debugger, Sysinternals' DebugView or Wine's
    // debug channel shows), and to standard error as well when the program was started
    // with one (redirected from a command prompt, or under Wine from a terminal).
    static void ReportToDebugger(const std::string& line);

private:
    IniSettingsFile file_;
    Report report_;
    std::optional<trainer::RememberedState> kept_;
    bool writeFailureReported_ = false;
};
