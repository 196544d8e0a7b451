// SPDX-License-Identifier: MIT
#include "qt/Clipboard.h"

#include "trainer/text/Texts.h"
#include "trainer/text/Windows1251.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

// Joins the lines once and offers the result in two formats inside one QMimeData, because a second
// setMimeData call would replace the first.
void CopyLinesToClipboard(const std::vector<std::string>& lines) {
    if (lines.empty()) {
        return;
    }
    const std::string text = trainer::JoinLines(lines);
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(text));
    data->setData(kWindows1251MimeType, QByteArray::fromStdString(trainer::ToWindows1251(text)));
    // The clipboard takes ownership of the data object.
    QGuiApplication::clipboard()->setMimeData(data);
}
