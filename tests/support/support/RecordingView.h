// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/Session.h"

#include <optional>
#include <string>
#include <vector>

namespace trainer::sim {

// Holds what the windows would show. Starts as the main window and the cure button do:
// label hidden and empty, list empty, both buttons enabled.
class RecordingView final : public SessionView {
public:
    void ShowSettings(const trainer::Settings& settings) override;
    void ShowFileNotice(const std::string& caption, const std::string& detail) override;
    void ShowResult(const std::string& caption, bool visible) override;
    void ShowStatistics(const std::vector<std::string>& lines) override;
    void SetCureEnabled(bool enabled) override;
    void SetResetEnabled(bool enabled) override;
    void ShowCureKey(const std::optional<input::KeyChord>& bound) override;

    trainer::Settings SettingsShown;
    std::string Caption;
    std::string FileNotice;
    std::string ResultCaption;
    bool ResultVisible = false;
    std::vector<std::string> Statistics;
    int StatisticsShown = 0; // refreshes of the list
    bool CureEnabled = true;
    bool ResetEnabled = true;
    std::optional<input::KeyChord> CureKeyShown;
};

} // namespace trainer::sim
