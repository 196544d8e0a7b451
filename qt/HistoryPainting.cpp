// SPDX-License-Identifier: MIT
#include "qt/HistoryPainting.h"

#include <QPainter>
#include <QWidget>

namespace history_painting {

trainer::history::Area AreaOf(const QWidget& widget) {
    const QFontMetrics metrics = widget.fontMetrics();
    return {widget.width(), widget.height(), metrics.height(),
            metrics.horizontalAdvance(QLatin1Char('0'))};
}

void DrawSegment(QPainter& painter, const trainer::history::Segment& segment) {
    painter.drawLine(ToQPoint(segment.from), ToQPoint(segment.to));
}

void DrawLabel(QPainter& painter, const trainer::history::Label& label) {
    using trainer::history::Anchor;
    const QString text = QString::fromStdString(label.text);
    const QFontMetrics metrics = painter.fontMetrics();
    const int width = metrics.horizontalAdvance(text);
    const int height = metrics.height();
    QRect box(0, 0, width, height);
    const QPoint at = ToQPoint(label.at);
    switch (label.anchor) {
    case Anchor::TopCenter:
        box.moveTo(at.x() - width / 2, at.y());
        break;
    case Anchor::BottomCenter:
        box.moveTo(at.x() - width / 2, at.y() - height);
        break;
    case Anchor::RightMiddle:
        box.moveTo(at.x() - width, at.y() - height / 2);
        break;
    case Anchor::Center:
        box.moveTo(at.x() - width / 2, at.y() - height / 2);
        break;
    }
    painter.drawText(box, Qt::AlignCenter, text);
}

} // namespace history_painting
