// SPDX-License-Identifier: MIT
#pragma once

#include "qt/IniSettingsFile.h"
#include "trainer/memory/StateMemory.h"

#include <QString>
#include <string>

// The trainer's memory between runs (trainer/memory/StateMemory.h) in the program's INI file.
class ProgramMemory {
public:
    using Report = trainer::StateMemory::Report;

    // The settings file under the user's configuration folder ($XDG_CONFIG_HOME on Linux).
    static QString StandardPath();

    // Qt's file dialog keeps its view (columns, recent folders) through QSettings in a
    // QtProject.conf, written whenever a dialog goes: in the folder of the settings file
    // at `path`, the program's own, rather than loose in the user's configuration folder.
    static void KeepQtsFileDialogStateBeside(const QString& path);

    // `report` gets lines without the program's name; standard error by default.
    explicit ProgramMemory(const QString& path, Report report = ReportOnStandardError);

    ProgramMemory(const ProgramMemory&) = delete;
    ProgramMemory& operator=(const ProgramMemory&) = delete;

    trainer::StateMemory& Memory() { return memory_; }

    static void ReportOnStandardError(const std::string& line);

private:
    IniSettingsFile file_;
    trainer::StateMemory memory_;
};
