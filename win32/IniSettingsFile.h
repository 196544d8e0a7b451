// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/memory/SettingsFile.h"

#include <string>

// The program's settings file, an INI file, with Windows' own file functions. It is
// written whole, as WriteFileWhole writes.
class IniSettingsFile final : public trainer::SettingsFile {
public:
    explicit IniSettingsFile(std::wstring path);

    std::string ShownPath() const override;
    std::string LineEnd() const override { return "\r\n"; }
    // A file another program opened without sharing it, or locked, is Busy.
    trainer::FileRead ReadAtMost(std::size_t limit) override;
    // A read-only file is left as it is.
    std::string WriteWhole(const std::string& text) override;
    trainer::MoveAside MoveAsideTo(const std::string& suffix, std::string& problem) override;

private:
    std::wstring path_;
};
