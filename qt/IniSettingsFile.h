// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/KeyValueStore.h"

#include <QSettings>
#include <QString>
#include <map>

// The program's settings file, an INI file, as the trainer's key-value store. Qt's
// QSettings reads it, so a hand-edited or garbled file is parsed by the toolkit's own
// parser; it is written whole with QSaveFile, a new file renamed over the old, so a
// crash or a power cut never leaves half a file, and a failed write says so.
class IniSettingsFile final : public trainer::KeyValueStore {
public:
    // Reads the file at `path`; a missing file is an empty one.
    explicit IniSettingsFile(const QString& path);

    std::optional<std::string> Read(const std::string& key) const override;
    // Takes the value for the next Save.
    void Write(const std::string& key, const std::string& text) override;

    const QString& Path() const { return path_; }
    // Why the file as a whole could not be read, or could be read only in part; empty
    // when it was read (or is not there yet).
    QString ReadProblem() const;

    // Writes every value given by Write, making the folder when it is missing. Returns
    // why that failed, or an empty string.
    QString Save();

private:
    QString path_;
    QSettings stored_;
    std::map<std::string, std::string> pending_;
};
