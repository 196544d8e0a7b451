// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/history/Colours.h"
#include "trainer/history/Drawing.h"

#include <QColor>
#include <QPoint>

class QPainter;
class QWidget;

// The history's drawings in Qt: what the engine laid out, in its colours, with QPainter.
namespace history_painting {

inline QColor ToQColor(const trainer::history::colours::Rgb& rgb) {
    return {rgb.red, rgb.green, rgb.blue};
}

inline QPoint ToQPoint(const trainer::history::Point& point) {
    return {point.x, point.y};
}

// The widget's size and the metrics of its font, for the engine to lay a drawing out in.
trainer::history::Area AreaOf(const QWidget& widget);

void DrawSegment(QPainter& painter, const trainer::history::Segment& segment);
// The label's text placed at its anchor, in the painter's pen and font.
void DrawLabel(QPainter& painter, const trainer::history::Label& label);

} // namespace history_painting
