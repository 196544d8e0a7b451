// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace trainer {

// What the main window and the cure button show of the trainer. Texts are UTF-8.
class TrainerView {
public:
    virtual ~TrainerView() = default;
    // The result label: the removal delay, "too early", or an empty caption.
    virtual void ShowResult(const std::string& caption, bool visible) = 0;
    // The statistics list: "name=value" lines, in order; empty until the first refresh.
    virtual void ShowStatistics(const std::vector<std::string>& lines) = 0;
    virtual void SetCureEnabled(bool enabled) = 0;
    virtual void SetResetEnabled(bool enabled) = 0;
};

} // namespace trainer
