// SPDX-License-Identifier: MIT
#pragma once

#include "qt/LookTypes.h"
#include "trainer/history/Drawing.h"
#include "trainer/history/HistoryPicture.h"

#include <QPoint>

class QPainter;
class QWidget;

// The history's drawings in Qt: what the engine laid out, painted with QPainter.
namespace history_painting {

using ::ToQColor;

// A strong line's width and a dot's reach in the widget's pixels, which Qt scales.
inline constexpr int kStrongWidth = 2;

inline QPoint ToQPoint(const trainer::history::Point& point) {
    return {point.x, point.y};
}

// The widget's size and the metrics of its font, for the engine to lay a drawing out in.
trainer::history::Area AreaOf(const QWidget& widget);

// Paints the list from first to last, its texts in the painter's font.
void Paint(QPainter& painter, const trainer::history::DrawingList& list);

} // namespace history_painting
