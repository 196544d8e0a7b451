// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/memory/SettingsFile.h"

#include <QSettings>
#include <QString>
#include <map>

// The program's settings file, an INI file, as the trainer's settings file. Qt's
// QSettings reads it, so a hand-edited or garbled file is parsed by the toolkit's own
// parser; it is written whole with QSaveFile, a new file renamed over the old, so a
// crash or a power cut never leaves half a file, and a failed write says so.
class IniSettingsFile final : public trainer::SettingsFile {
public:
    // Reads the file at `path`; a missing file is an empty one.
    explicit IniSettingsFile(const QString& path);

    std::optional<std::string> Read(const std::string& key) const override;
    // Takes the value for the next Save.
    void Write(const std::string& key, const std::string& text) override;

    std::string ShownPath() const override;
    std::string ReadProblem() const override;
    // Makes the file's folder when it is missing.
    std::string Save() override;

private:
    QString path_;
    QSettings stored_;
    std::map<std::string, std::string> pending_;
};
