// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/history/RemovalHistory.h"

#include <QWidget>

// The strip of the removals' delays, painted as the engine lays it out for the widget's
// size.
class HistoryStripWidget : public QWidget {
    Q_OBJECT

public:
    HistoryStripWidget(const trainer::history::RemovalHistory& history, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const trainer::history::RemovalHistory& history_;
};
