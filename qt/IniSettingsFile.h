// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/memory/SettingsFile.h"

#include <QString>

// The program's settings file, an INI file, with Qt's file functions: read with QFile, no
// more of it than asked; written whole with QSaveFile, a new file renamed over the old,
// so a crash or a power cut never leaves half a file, and a failed write says so.
class IniSettingsFile final : public trainer::SettingsFile {
public:
    explicit IniSettingsFile(const QString& path);

    std::string ShownPath() const override;
    std::string LineEnd() const override { return "\n"; }
    trainer::FileRead ReadAtMost(std::size_t limit) override;
    std::string WriteWhole(const std::string& text) override;
    trainer::MoveAside MoveAsideTo(const std::string& suffix, std::string& problem) override;

private:
    QString path_;
};
