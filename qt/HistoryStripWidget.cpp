// SPDX-License-Identifier: MIT
#include "qt/HistoryStripWidget.h"

#include "qt/HistoryPainting.h"

#include <QPainter>

using namespace history_painting;

// Like the chart, keeps a reference to the history, which must outlive the widget.
HistoryStripWidget::HistoryStripWidget(const trainer::history::RemovalHistory& history,
                                       QWidget* parent)
    : QWidget(parent), history_(history) {
    // At least seven text lines high: 112 pixels for a font 16 pixels high.
    setMinimumHeight(7 * fontMetrics().height());
}

void HistoryStripWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter, trainer::history::StripPicture(history_, AreaOf(*this), kStrongWidth));
}
