// SPDX-License-Identifier: MIT
#include "qt/HistoryChartWidget.h"

#include "qt/HistoryPainting.h"

#include <QPainter>

using namespace history_painting;

// Lays the chart out anew from the history at each paint. The history is held by reference, so it
// must outlive the widget, and update() is enough to show a change.
HistoryChartWidget::HistoryChartWidget(const trainer::history::RemovalHistory& history,
                                       QWidget* parent)
    : QWidget(parent), history_(history) {
    setMinimumSize(20 * fontMetrics().height(), 10 * fontMetrics().height());
}

void HistoryChartWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter, trainer::history::ChartPicture(history_, AreaOf(*this), kStrongWidth));
}
