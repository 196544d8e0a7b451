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
#include <vector>

namespace trainer {

// What follows the settings file's path in the name of the file kept aside: the
// `attempt`th name tried (".unreadable", ".unreadable-2", ...).
std::string KeptAsideSuffix(int attempt);

// What the program remembers from one run to the next, kept in its settings file.
// Nothing it meets there stops the program: a value that fails its rule, a file that
// cannot be read or written, each is said once, in one line to `report`, and the
// program goes on with the starting values. Nor is the user's file lost: one that
// exists but could not be read, or holds more than the program can make sense of, is
// kept aside under a name of its own before the first change is written.
//
// A file another program holds open for a while (a virus scanner, a backup at logon) is
// none of that: the program starts with the starting values at once, and the file is
// left as it is, never kept aside and never written, until it can be read (RecallHeld).
// What the player changed in the meantime is theirs and wins, key by key (a window's
// place and size as one); the file's values are taken for the rest, and only the
// player's changes are then written into it, the way any change is.
class StateMemory {
public:
    using Report = std::function<void(const std::string& line)>;

    // `file` must outlive the memory.
    StateMemory(SettingsFile& file, Report report);

    // What the last run left, every value checked; `defaults` where nothing usable is
    // stored, and all of them while the file is Held(). `screens` are the screens'
    // available areas now.
    RememberedState Recall(const RememberedState& defaults, const WindowsKeeping& windows,
                           std::span<const PixelRect> screens);

    // Another program held the file at the last try, and it has not been read yet.
    bool Held() const { return held_; }
    // Tries a held file again: nothing while it is still held; once read, the state to go
    // on with: `now`'s values where they are not what Recall gave (what the player changed
    // in this run), the file's for the rest. Keep writes the difference.
    std::optional<RememberedState> RecallHeld(const RememberedState& now,
                                              const WindowsKeeping& windows,
                                              std::span<const PixelRect> screens);

    // Writes what of `state` the file does not hold yet, unless it holds all of it; while
    // the file is held, nothing.
    void Keep(const RememberedState& state);

    // The run ends with `state`: a file still held is left as it is, and that is said.
    void Close(const RememberedState& state);

    // What the player is told of the file, where they look: empty, or that it could not
    // be read whole and where it is kept aside.
    const std::string& Notice() const { return notice_; }

private:
    RememberedState Take(const FileRead& read, const WindowsKeeping& windows,
                         std::span<const PixelRect> screens);
    // Empty when the file is out of the way (or never was in it).
    std::string KeepAside();
    void ReportWriteFailure(const std::string& problem);

    SettingsFile& file_;
    Report report_;
    RememberedState defaults_;
    // What a held file's run started with: what the player changed meanwhile differs.
    RememberedState startedWith_;
    // What the file holds as read or last written: the state, and its whole text.
    std::optional<RememberedState> kept_;
    std::string text_;
    std::vector<std::string> settingsToSetRight_;
    bool keepAside_ = false;
    bool held_ = false;
    bool writeFailureReported_ = false;
    std::string notice_;
};

} // namespace trainer
