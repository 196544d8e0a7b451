// SPDX-License-Identifier: MIT
#pragma once

#include "qt/IniSettingsFile.h"
#include "trainer/PixelRect.h"
#include "trainer/RememberedState.h"
#include "trainer/RememberedStateFile.h"

#include <QString>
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

    // The settings file under the user's configuration folder ($XDG_CONFIG_HOME on Linux).
    static QString StandardPath();

    // `report` gets lines without the program's name; standard error by default.
    explicit ProgramMemory(const QString& path, Report report = ReportOnStandardError);

    // What the last run left, every value checked; `defaults` where nothing usable is
    // stored. `screens` are the screens' available areas now.
    trainer::RememberedState Recall(const trainer::RememberedState& defaults,
                                    const trainer::WindowsKeeping& windows,
                                    std::span<const trainer::PixelRect> screens);

    // Writes `state` unless the file holds it already.
    void Keep(const trainer::RememberedState& state);

    static void ReportOnStandardError(const std::string& line);

private:
    IniSettingsFile file_;
    Report report_;
    std::optional<trainer::RememberedState> kept_;
    bool writeFailureReported_ = false;
};
