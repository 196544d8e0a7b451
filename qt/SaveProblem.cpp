// SPDX-License-Identifier: MIT
#include "qt/SaveProblem.h"

#include "trainer/history/HistoryTexts.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryFile>

namespace texts = trainer::history::texts;

namespace {

// What Linux takes at most: a name of NAME_MAX bytes, a path of PATH_MAX with its zero.
constexpr qsizetype kLongestName = 255;
constexpr qsizetype kLongestPath = 4095;

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Whether a file of the program's own can be made in `folder`: the one test that asks
// the system itself, whatever the permission bits, access lists or mounts say.
bool TakesNewFiles(const QString& folder) {
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".cure-trainer-XXXXXX")));
    return probe.open();
}

} // namespace

QString SaveProblem(const QString& path, qint64 size, const QString& systemReason) {
    const QFileInfo target(path);
    const QString folder = target.absolutePath();
    const QString shownFolder = QDir::toNativeSeparators(folder);
    if (target.fileName().toUtf8().size() > kLongestName ||
        target.absoluteFilePath().toUtf8().size() > kLongestPath) {
        return Text(texts::kNameTooLong);
    }
    if (!QFileInfo(folder).isDir()) {
        return Text(texts::kNoSuchFolder).arg(shownFolder);
    }
    const QStorageInfo storage(folder);
    if (storage.isValid() && storage.isReadOnly()) {
        return Text(texts::kReadOnlyDisk).arg(shownFolder);
    }
    // Before the folder is tried: a full disk may take no new file either. A file system
    // of no size (the kernel's, a FUSE one's) tells nothing of its room.
    if (storage.isValid() && storage.bytesTotal() > 0 && storage.bytesAvailable() < size) {
        return Text(texts::kDiskFull);
    }
    if (!TakesNewFiles(folder)) {
        return Text(texts::kFolderNotWritable).arg(shownFolder);
    }
    if (target.exists() && !target.isWritable()) {
        return Text(texts::kReadOnlyFile);
    }
    return systemReason;
}
