// SPDX-License-Identifier: MIT
#include "qt/HistoryChartWidget.h"

#include "qt/HistoryPainting.h"
#include "trainer/history/ChartLayout.h"

#include <QPainter>
#include <QPolygon>

using namespace history_painting;
namespace colours = trainer::history::colours;

namespace {

// A removal's dot, or a column's removals as a bar of the dot's width.
constexpr int kDot = 2;

} // namespace

HistoryChartWidget::HistoryChartWidget(const trainer::history::RemovalHistory& history,
                                       QWidget* parent)
    : QWidget(parent), history_(history) {
    setMinimumSize(20 * fontMetrics().height(), 10 * fontMetrics().height());
}

void HistoryChartWidget::paintEvent(QPaintEvent*) {
    const trainer::history::ChartDrawing chart =
        trainer::history::LayOutChart(history_, AreaOf(*this));
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(colours::kBackground));

    painter.setPen(ToQColor(colours::kGrid));
    for (const trainer::history::Segment& line : chart.gridLines) {
        DrawSegment(painter, line);
    }
    painter.setPen(ToQColor(colours::kAxis));
    const trainer::history::Box& plot = chart.plot;
    painter.drawLine(plot.left, plot.top + plot.height, plot.left + plot.width,
                     plot.top + plot.height);
    painter.drawLine(plot.left, plot.top, plot.left, plot.top + plot.height);
    for (const trainer::history::Segment& tick : chart.eventTicks) {
        DrawSegment(painter, tick);
    }
    for (const trainer::history::Label& label : chart.delayLabels) {
        DrawLabel(painter, label);
    }
    for (const trainer::history::Label& label : chart.eventLabels) {
        DrawLabel(painter, label);
    }
    DrawLabel(painter, chart.unit);

    for (const trainer::history::Segment& removal : chart.removals) {
        const int top = std::min(removal.from.y, removal.to.y);
        const int bottom = std::max(removal.from.y, removal.to.y);
        painter.fillRect(removal.from.x - kDot, top - kDot, 2 * kDot + 1,
                         bottom - top + 2 * kDot + 1, ToQColor(colours::kRecent));
    }
    QPolygon mean;
    for (const trainer::history::Point& point : chart.runningMean) {
        mean << ToQPoint(point);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ToQColor(colours::kRunningMean), 2));
    painter.drawPolyline(mean);
    painter.setRenderHint(QPainter::Antialiasing, false);

    for (const trainer::history::Point& point : chart.tooEarly) {
        painter.fillRect(point.x - kDot, point.y - kDot, 2 * kDot + 1, 2 * kDot + 1,
                         ToQColor(colours::kEarly));
    }
    for (const trainer::history::Point& point : chart.notRemoved) {
        painter.fillRect(point.x - kDot, point.y - kDot, 2 * kDot + 1, 2 * kDot + 1,
                         ToQColor(colours::kNotRemoved));
    }
}
