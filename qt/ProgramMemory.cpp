// SPDX-License-Identifier: MIT
#include "qt/ProgramMemory.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>

// Builds the trainer's memory on an INI file, whose path can also decide the folder for Qt's own
// dialog state.
QString ProgramMemory::StandardPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/cure-trainer.ini");
}

void ProgramMemory::KeepQtsFileDialogStateBeside(const QString& path) {
    // QSettings objects that already exist keep their old path, so this must run before the first
    // file dialog.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QFileInfo(path).absolutePath());
}

ProgramMemory::ProgramMemory(const QString& path, Report report)
    : file_(path), memory_(file_, std::move(report)) {}

void ProgramMemory::ReportOnStandardError(const std::string& line) {
    std::fprintf(stderr, "cure-trainer: %s\n", line.c_str());
}
