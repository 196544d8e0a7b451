// SPDX-License-Identifier: MIT
#include "qt/IniSettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

// Keeps the settings in one file, named by path_, the only state here. Each call asks the file
// system afresh, so a file that changes between two calls is seen as it then is. Nothing here
// throws on failure by design: a read answers with an outcome, a write with a message that is
// empty on success, and a move with its own result.
IniSettingsFile::IniSettingsFile(const QString& path) : path_(path) {}

std::string IniSettingsFile::ShownPath() const {
    return QDir::toNativeSeparators(path_).toStdString();
}

trainer::FileRead IniSettingsFile::ReadAtMost(std::size_t limit) {
    using Outcome = trainer::FileRead::Outcome;
    // A link to nowhere is no file either.
    const QFileInfo info(path_);
    // exists() follows a link, so a link whose target is gone passes this test and ends as Failed
    // when it is opened, not as Missing.
    if (!info.exists() && !info.isSymLink()) {
        return {Outcome::Missing, {}, {}};
    }
    if (info.isDir()) {
        return {Outcome::Folder, {}, {}};
    }
    // Linux has no file that another program holds for itself: a file that cannot be
    // read now will not be read in a moment either.
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
        return {Outcome::Failed, {}, file.errorString().toStdString()};
    }
    // A file longer than the limit is cut there with no sign of it, so a caller that must know has
    // to ask for one byte more. An empty file and a failed read both give no bytes; error() below
    // tells them apart.
    const QByteArray bytes = file.read(static_cast<qint64>(limit));
    if (file.error() != QFileDevice::NoError) {
        return {Outcome::Failed, {}, file.errorString().toStdString()};
    }
    return {Outcome::Read, bytes.toStdString(), {}};
}

std::string IniSettingsFile::WriteWhole(const std::string& text) {
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder)) {
        return "cannot make the folder " + QDir::toNativeSeparators(folder).toStdString();
    }
    const QByteArray bytes = QByteArray::fromStdString(text);
    QSaveFile file(path_);
    // The old file is replaced only in commit(). When an earlier step fails, the rest is skipped
    // and the unfinished new file is dropped, leaving the old one as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        return file.errorString().toStdString();
    }
    return {};
}

trainer::MoveAside IniSettingsFile::MoveAsideTo(const std::string& suffix, std::string& problem) {
    const QFileInfo file(path_);
    if (!file.exists() && !file.isSymLink()) {
        return trainer::MoveAside::Gone;
    }
    const QString aside = path_ + QString::fromStdString(suffix);
    // The link test finds a dangling link, which exists() alone would miss, so that name counts as
    // taken too.
    if (QFileInfo(aside).exists() || QFileInfo(aside).isSymLink()) {
        return trainer::MoveAside::NameTaken;
    }
    QFile moved(path_);
    if (!moved.rename(aside)) {
        problem = moved.errorString().toStdString();
        return trainer::MoveAside::Failed;
    }
    return trainer::MoveAside::Moved;
}
