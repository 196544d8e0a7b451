// SPDX-License-Identifier: MIT
#include "qt/IniSettingsFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

IniSettingsFile::IniSettingsFile(const QString& path)
    : path_(path), stored_(path, QSettings::IniFormat) {}

std::optional<std::string> IniSettingsFile::Read(const std::string& key) const {
    const QString name = QString::fromStdString(key);
    if (!stored_.contains(name)) {
        return std::nullopt;
    }
    const QVariant value = stored_.value(name);
    // QSettings reads "6,5" as a list of two strings; the rules must see the text.
    if (value.typeId() == QMetaType::QStringList) {
        return value.toStringList().join(QLatin1Char(',')).toStdString();
    }
    return value.toString().toStdString();
}

void IniSettingsFile::Write(const std::string& key, const std::string& text) {
    pending_[key] = text;
}

std::string IniSettingsFile::ShownPath() const {
    return QDir::toNativeSeparators(path_).toStdString();
}

std::string IniSettingsFile::ReadProblem() const {
    switch (stored_.status()) {
    case QSettings::NoError:
        return {};
    case QSettings::AccessError:
        return "cannot be read";
    case QSettings::FormatError:
        return "is not a well-formed INI file; only what could be read of it is used";
    }
    return {};
}

std::string IniSettingsFile::Save() {
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder)) {
        return "cannot make the folder " + QDir::toNativeSeparators(folder).toStdString();
    }
    // Keys and values are the program's own (group/name, digits), so they need none of
    // the INI quoting a free text would.
    QByteArray text;
    QString group;
    for (const auto& [key, value] : pending_) {
        const QString name = QString::fromStdString(key);
        const QString keyGroup = name.section(QLatin1Char('/'), 0, 0);
        if (keyGroup != group) {
            text += (group.isEmpty() ? "[" : "\n[") + keyGroup.toUtf8() + "]\n";
            group = keyGroup;
        }
        text += name.section(QLatin1Char('/'), 1).toUtf8() + '=' +
                QByteArray::fromStdString(value) + '\n';
    }
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        return file.errorString().toStdString();
    }
    return {};
}
