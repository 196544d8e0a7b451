// SPDX-License-Identifier: MIT
#include "support/RecordingView.h"

namespace trainer::sim {

// Keeps the latest arguments of each call in public fields, so a test reads the last state shown,
// not a history of calls. Only the statistics also count their calls, which tells an identical
// list shown again from no refresh at all.
void RecordingView::ShowSettings(const trainer::Settings& settings) {
    SettingsShown = settings;
}

void RecordingView::ShowFileNotice(const std::string& caption, const std::string& detail) {
    Caption = caption;
    FileNotice = detail;
}

void RecordingView::ShowResult(const std::string& caption, bool visible) {
    ResultCaption = caption;
    ResultVisible = visible;
}

void RecordingView::ShowStatistics(const std::vector<std::string>& lines) {
    Statistics = lines;
    ++StatisticsShown;
}

void RecordingView::SetCureEnabled(bool enabled) {
    CureEnabled = enabled;
}

void RecordingView::SetResetEnabled(bool enabled) {
    ResetEnabled = enabled;
}

void RecordingView::ShowCureKey(const std::optional<input::KeyChord>& bound) {
    CureKeyShown = bound;
}

} // namespace trainer::sim
