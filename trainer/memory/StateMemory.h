// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/desktop/PixelRect.h"
#include "trainer/memory/RememberedState.h"
#include "trainer/memory/RememberedStateFile.h"
#include "trainer/memory/SettingsFile.h"

#include <chrono>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace trainer {

// How long a settings file another program holds open is tried again before the
// program starts without it, and how long it waits between the tries.
inline constexpr std::chrono::milliseconds kBusyFilePatience{1000};
inline constexpr std::chrono::milliseconds kBusyFileRetryPause{50};

// What follows the settings file's path in the name of the file kept aside: the
// `attempt`th name tried (".unreadable", ".unreadable-2", ...).
std::string KeptAsideSuffix(int attempt);

// What the program remembers from one run to the next, kept in its settings file.
// Nothing it meets there stops the program: a value that fails its rule, a file that
// cannot be read or written, each is said once, in one line to `report`, and the
// program goes on with the starting values. Nor is the user's file lost: one that
// exists but could not be read, or holds more than the program can make sense of, is
// kept aside under a name of its own before the first change is written.
class StateMemory {
public:
    using Report = std::function<void(const std::string& line)>;
    using Pause = std::function<void(std::chrono::milliseconds)>;

    // `file` must outlive the memory. `pause` waits between the tries of a busy file.
    StateMemory(SettingsFile& file, Report report, Pause pause = SleepFor);

    // What the last run left, every value checked; `defaults` where nothing usable is
    // stored. `screens` are the screens' available areas now.
    RememberedState Recall(const RememberedState& defaults, const WindowsKeeping& windows,
                           std::span<const PixelRect> screens);

    // Writes what of `state` the file does not hold yet, unless it holds all of it.
    void Keep(const RememberedState& state);

    static void SleepFor(std::chrono::milliseconds time);

private:
    FileRead ReadPatiently();
    // Empty when the file is out of the way (or never was in it).
    std::string KeepAside();
    void ReportWriteFailure(const std::string& problem);

    SettingsFile& file_;
    Report report_;
    Pause pause_;
    // What the file holds as read or last written: the state, and its whole text.
    std::optional<RememberedState> kept_;
    std::string text_;
    std::vector<std::string> settingsToSetRight_;
    bool keepAside_ = false;
    bool writeFailureReported_ = false;
};

} // namespace trainer
