// SPDX-License-Identifier: MIT
#include "qt/BreakableText.h"

#include <QTextBoundaryFinder>
#include <algorithm>

QString BreakableText(const QString& text) {
    constexpr QChar kZeroWidthSpace(0x200B);
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    QString breakable;
    qsizetype runStart = 0;
    while (runStart < text.size()) {
        qsizetype runEnd = breaks.toNextBoundary();
        // With no boundary left the finder returns -1; taking the rest as one run lets the loop
        // end.
        if (runEnd < 0) {
            runEnd = text.size();
        }
        for (qsizetype at = runStart; at < runEnd;) {
            // A run's own start already allows a break, so only later pieces get the space: 100
            // unbroken characters become 40, 40 and 20 with two spaces between.
            if (at > runStart) {
                breakable += kZeroWidthSpace;
            }
            qsizetype piece = std::min(kLongestUnbrokenRun, runEnd - at);
            // Not between the two halves of a character outside the BMP.
            if (at + piece < runEnd && text.at(at + piece).isLowSurrogate()) {
                // Taking the low half too makes this piece 41 units long.
                ++piece;
            }
            breakable += text.mid(at, piece);
            at += piece;
        }
        runStart = runEnd;
    }
    return breakable;
}
