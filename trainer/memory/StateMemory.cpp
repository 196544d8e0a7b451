// SPDX-License-Identifier: MIT
#include "trainer/memory/StateMemory.h"

#include <utility>

namespace trainer {

StateMemory::StateMemory(SettingsFile& file, Report report)
    : file_(file), report_(std::move(report)) {}

RememberedState StateMemory::Recall(const RememberedState& defaults, const WindowsKeeping& windows,
                                    std::span<const PixelRect> screens) {
    const std::string path = file_.ShownPath();
    if (const std::string problem = file_.ReadProblem(); !problem.empty()) {
        report_(path + ": " + problem);
    }
    const RememberedRead read = ReadRememberedState(file_, path, defaults, windows, screens);
    for (const std::string& notice : read.Notices) {
        report_(notice);
    }
    kept_ = read.State;
    return read.State;
}

void StateMemory::Keep(const RememberedState& state) {
    if (kept_ == state) {
        return;
    }
    WriteRememberedState(file_, state);
    const std::string problem = file_.Save();
    if (problem.empty()) {
        kept_ = state;
        writeFailureReported_ = false;
        return;
    }
    // Once is enough: every step and every move would say it again.
    if (!writeFailureReported_) {
        writeFailureReported_ = true;
        report_(file_.ShownPath() + ": cannot be written (" + problem +
                "); what changes now is not remembered");
    }
}

} // namespace trainer
