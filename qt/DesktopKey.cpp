// SPDX-License-Identifier: MIT
#include "qt/DesktopKey.h"

#include <QRegularExpression>

namespace {

QString FileNamePart(const QString& text) {
    QString part;
    for (const QChar c : text) {
        part += c.isLetterOrNumber() && c.unicode() < 0x80 ? c : QLatin1Char('_');
    }
    return part;
}

// [protocol/][host]:number[.screen], as libxcb reads it; a host of "unix" or none is
// this machine's socket. An IPv6 host is written in brackets, a DECnet one ends in a
// second colon.
QString XDisplayKey(const QString& display) {
    static const QRegularExpression form(
        QStringLiteral(R"(^(?:[^/:]*/)?(\[[^\]]*\]|[^:]*)(:?):(\d+)(?:\.\d+)?$)"));
    const QRegularExpressionMatch parts = form.match(display);
    if (!parts.hasMatch()) {
        return display;
    }
    QString host = parts.captured(1).toLower();
    if (host == QStringLiteral("unix")) {
        host.clear();
    }
    return host + parts.captured(2) + QLatin1Char(':') +
           QString::number(parts.captured(3).toULongLong());
}

} // namespace

QString DesktopKey(const QByteArray& display, const QByteArray& waylandDisplay) {
    if (!display.isEmpty()) {
        return FileNamePart(XDisplayKey(QString::fromLocal8Bit(display)));
    }
    return FileNamePart(QString::fromLocal8Bit(waylandDisplay));
}
