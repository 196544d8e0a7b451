// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/history/Drawing.h"

#include <QColor>
#include <QPoint>

class QPainter;
class QWidget;

// How the history's drawings look in Qt: what the engine laid out, in the program's
// colours, with QPainter.
namespace history_painting {

inline const QColor kBackground(0xFF, 0xFF, 0xFF);
inline const QColor kAxis(0x40, 0x40, 0x40);
inline const QColor kGrid(0xE0, 0xE0, 0xE0);
inline const QColor kRecent(0xD0, 0x00, 0x00);
inline const QColor kOlder(0xF0, 0xA8, 0xA8);
inline const QColor kMean(0x00, 0x40, 0xC0);
inline const QColor kMedian(0x00, 0x90, 0x30);
inline const QColor kRunningMean(0x80, 0x00, 0xA0);
inline const QColor kEarlyZone(0xFF, 0xE8, 0xC0);
inline const QColor kEarly(0xE0, 0x80, 0x00);
inline const QColor kNotRemoved(0x60, 0x60, 0x60);

inline QPoint ToQPoint(const trainer::history::Point& point) {
    return {point.x, point.y};
}

// The widget's size and the metrics of its font, for the engine to lay a drawing out in.
trainer::history::Area AreaOf(const QWidget& widget);

void DrawSegment(QPainter& painter, const trainer::history::Segment& segment);
// The label's text placed at its anchor, in the painter's pen and font.
void DrawLabel(QPainter& painter, const trainer::history::Label& label);

} // namespace history_painting
