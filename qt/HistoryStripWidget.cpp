// SPDX-License-Identifier: MIT
#include "qt/HistoryStripWidget.h"

#include "qt/HistoryPainting.h"
#include "trainer/history/StripLayout.h"

#include <QPainter>

using namespace history_painting;
namespace colours = trainer::history::colours;

HistoryStripWidget::HistoryStripWidget(const trainer::history::RemovalHistory& history,
                                       QWidget* parent)
    : QWidget(parent), history_(history) {
    setMinimumHeight(7 * fontMetrics().height());
}

void HistoryStripWidget::paintEvent(QPaintEvent*) {
    const trainer::history::StripDrawing strip =
        trainer::history::LayOutStrip(history_, AreaOf(*this));
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(colours::kBackground));

    const trainer::history::Box& zone = strip.earlyZone;
    painter.fillRect(zone.left, zone.top, zone.width, zone.height, ToQColor(colours::kEarlyZone));
    painter.setPen(ToQColor(colours::kEarly));
    DrawLabel(painter, strip.earlyName);
    DrawLabel(painter, strip.earlyCount);

    // The averages under the marks: a removal at the mean still shows.
    const QColor averageColours[] = {ToQColor(colours::kMean), ToQColor(colours::kMedian)};
    for (std::size_t i = 0; i < strip.averageLines.size(); ++i) {
        painter.setPen(QPen(averageColours[i], 1, Qt::DashLine));
        DrawSegment(painter, strip.averageLines[i]);
        DrawLabel(painter, strip.averageNames[i]);
    }
    painter.setPen(ToQColor(colours::kOlder));
    for (const trainer::history::Segment& mark : strip.olderMarks) {
        DrawSegment(painter, mark);
    }
    painter.setPen(QPen(ToQColor(colours::kRecent), 2));
    for (const trainer::history::Segment& mark : strip.recentMarks) {
        DrawSegment(painter, mark);
    }

    painter.setPen(ToQColor(colours::kAxis));
    DrawSegment(painter, strip.axis);
    for (const trainer::history::Segment& tick : strip.ticks) {
        DrawSegment(painter, tick);
    }
    for (const trainer::history::Label& label : strip.tickLabels) {
        DrawLabel(painter, label);
    }
    DrawLabel(painter, strip.unit);
}
