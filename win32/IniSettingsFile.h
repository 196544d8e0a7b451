// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/memory/SettingsFile.h"

#include <map>
#include <string>

// The program's settings file, an INI file, as the trainer's settings file. Windows'
// profile API (GetPrivateProfileStringW) reads it, so a hand-edited or garbled file is
// parsed by the system's own reader. It is written whole: a new file beside the old one,
// flushed to the disk, then moved over the old one, so a crash or a power cut leaves
// either the old file or the new one, never half of one.
class IniSettingsFile final : public trainer::SettingsFile {
public:
    // The file at `path`; a missing file is an empty one.
    explicit IniSettingsFile(std::wstring path);

    std::optional<std::string> Read(const std::string& key) const override;
    // Takes the value for the next Save.
    void Write(const std::string& key, const std::string& text) override;

    std::string ShownPath() const override;
    // Only whether the file can be read: the profile API says nothing of a garbled one.
    std::string ReadProblem() const override;
    // Makes the file's folder when it is missing.
    std::string Save() override;

private:
    std::wstring path_;
    std::map<std::string, std::string> pending_;
};
