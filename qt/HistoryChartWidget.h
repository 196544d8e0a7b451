// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/history/RemovalHistory.h"

#include <QWidget>

// The chart of the delays in the order they came, painted as the engine lays it out for
// the widget's size.
class HistoryChartWidget : public QWidget {
    Q_OBJECT

public:
    HistoryChartWidget(const trainer::history::RemovalHistory& history, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const trainer::history::RemovalHistory& history_;
};
