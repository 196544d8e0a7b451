// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/desktop/PixelRect.h"
#include "trainer/memory/RememberedState.h"
#include "trainer/memory/RememberedStateFile.h"
#include "trainer/memory/SettingsFile.h"

#include <functional>
#include <optional>
#include <span>
#include <string>

namespace trainer {

// What the program remembers from one run to the next, kept in its settings file.
// Nothing it meets there stops the program: a value that fails its rule, a file that
// cannot be read or written, each is said once, in one line to `report`, and the
// program goes on with the starting values.
class StateMemory {
public:
    using Report = std::function<void(const std::string& line)>;

    // `file` must outlive the memory.
    StateMemory(SettingsFile& file, Report report);

    // What the last run left, every value checked; `defaults` where nothing usable is
    // stored. `screens` are the screens' available areas now.
    RememberedState Recall(const RememberedState& defaults, const WindowsKeeping& windows,
                           std::span<const PixelRect> screens);

    // Writes `state` unless the file holds it already.
    void Keep(const RememberedState& state);

private:
    SettingsFile& file_;
    Report report_;
    std::optional<RememberedState> kept_;
    bool writeFailureReported_ = false;
};

} // namespace trainer
