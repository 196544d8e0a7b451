// SPDX-License-Identifier: MIT
#include "qt/HistoryPainting.h"

#include "qt/LookTypes.h"

#include <QPainter>
#include <QPolygon>
#include <QWidget>
#include <variant>

namespace history_painting {

namespace {

namespace history = trainer::history;

// A pen that is not dashed stays solid. Setting a pattern also switches the pen to a custom dash
// style.
QPen ToQPen(const history::Pen& pen) {
    QPen made(ToQColor(pen.colour), pen.width);
    if (pen.dashed) {
        // In pen widths, which at one pixel wide are pixels.
        made.setDashPattern(
            {static_cast<qreal>(history::kDash.drawn), static_cast<qreal>(history::kDash.gap)});
    }
    return made;
}

// One overload for each kind of drawing item. std::visit needs them to cover every kind, so a kind
// added to the engine's list does not compile until it is handled here.
class ItemPainter {
public:
    explicit ItemPainter(QPainter& painter) : painter_(painter) {}

    void operator()(const history::Fill& fill) const {
        const history::Box& box = fill.box;
        painter_.fillRect(box.left, box.top, box.width, box.height, ToQColor(fill.colour));
    }
    void operator()(const history::Line& line) const {
        painter_.setPen(ToQPen(line.pen));
        painter_.drawLine(ToQPoint(line.segment.from), ToQPoint(line.segment.to));
    }
    void operator()(const history::Polyline& line) const {
        QPolygon points;
        for (const history::Point& point : line.points) {
            points << ToQPoint(point);
        }
        // Smoothing is on for this one polyline and off again below, so that fills and straight
        // lines painted later keep sharp edges.
        painter_.setRenderHint(QPainter::Antialiasing, line.pen.smooth);
        painter_.setPen(ToQPen(line.pen));
        painter_.drawPolyline(points);
        painter_.setRenderHint(QPainter::Antialiasing, false);
    }
    void operator()(const history::Text& text) const {
        const QString shown = QString::fromStdString(text.label.text);
        const QFontMetrics metrics = painter_.fontMetrics();
        // The engine places the label from the size measured here in the painter's font, and the
        // text is then centred in that box.
        const history::Box box =
            history::PlaceText(text.label, metrics.horizontalAdvance(shown), metrics.height());
        painter_.setPen(ToQColor(text.colour));
        painter_.drawText(QRect(box.left, box.top, box.width, box.height), Qt::AlignCenter, shown);
    }

private:
    QPainter& painter_;
};

} // namespace

// A painter opened on the widget starts with the widget's font, so texts are painted in the font
// measured here.
trainer::history::Area AreaOf(const QWidget& widget) {
    const QFontMetrics metrics = widget.fontMetrics();
    return {widget.width(), widget.height(), metrics.height(),
            metrics.horizontalAdvance(QLatin1Char('0'))};
}

// The order matters: a later item covers an earlier one where they overlap.
void Paint(QPainter& painter, const trainer::history::DrawingList& list) {
    const ItemPainter paint(painter);
    for (const trainer::history::DrawingItem& item : list) {
        std::visit(paint, item);
    }
}

} // namespace history_painting
