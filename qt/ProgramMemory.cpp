// SPDX-License-Identifier: MIT
#include "qt/ProgramMemory.h"

#include <QDir>
#include <QStandardPaths>
#include <cstdio>

QString ProgramMemory::StandardPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/cure-trainer.ini");
}

ProgramMemory::ProgramMemory(const QString& path, Report report)
    : file_(path), report_(std::move(report)) {}

void ProgramMemory::ReportOnStandardError(const std::string& line) {
    std::fprintf(stderr, "cure-trainer: %s\n", line.c_str());
}

trainer::RememberedState ProgramMemory::Recall(const trainer::RememberedState& defaults,
                                               const trainer::WindowsKeeping& windows,
                                               std::span<const trainer::PixelRect> screens) {
    const std::string path = QDir::toNativeSeparators(file_.Path()).toStdString();
    if (const QString problem = file_.ReadProblem(); !problem.isEmpty()) {
        report_(path + ": " + problem.toStdString());
    }
    const trainer::RememberedRead read =
        trainer::ReadRememberedState(file_, path, defaults, windows, screens);
    for (const std::string& notice : read.Notices) {
        report_(notice);
    }
    kept_ = read.State;
    return read.State;
}

void ProgramMemory::Keep(const trainer::RememberedState& state) {
    if (kept_ == state) {
        return;
    }
    trainer::WriteRememberedState(file_, state);
    const QString problem = file_.Save();
    if (problem.isEmpty()) {
        kept_ = state;
        writeFailureReported_ = false;
        return;
    }
    // Once is enough: every step and every move would say it again.
    if (!writeFailureReported_) {
        writeFailureReported_ = true;
        report_(QDir::toNativeSeparators(file_.Path()).toStdString() + ": cannot be written (" +
                problem.toStdString() + "); what changes now is not remembered");
    }
}
