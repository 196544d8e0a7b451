// SPDX-License-Identifier: MIT
#include "qt/Fonts.h"

#include <QStringList>

QFont FontWithCyrillicFallback(const QString& family, int pixelSize) {
    QFont font;
    // Liberation Sans keeps Arial's narrow metrics, close to the classic Windows faces
    // the layout was measured with; DejaVu Sans is wider but present nearly everywhere.
    font.setFamilies({family, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}
