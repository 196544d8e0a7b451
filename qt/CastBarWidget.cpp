// SPDX-License-Identifier: MIT
#include "qt/CastBarWidget.h"

#include "qt/Fonts.h"
#include "qt/LookTypes.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

namespace {

namespace look = trainer::look;

// What QPainter::drawText gives a line it is not to wrap.
constexpr qreal kUnboundedLineWidth = 0x01000000;

} // namespace

CastBarWidget::CastBarWidget(trainer::CastBar& model, QWidget* parent)
    : QWidget(parent), model_(model) {
    setFont(FontWithCyrillicFallback(ToQString(look::kBarFont.face), look::kBarFont.pixelHeight));
    // Every pixel is painted here, the window's background beside the fill included, so
    // a repaint of a few columns does not first paint the window under them.
    setAttribute(Qt::WA_OpaquePaintEvent);
    model_.SetOnChange([this] { RepaintWhatChanged(); });
}

CastBarWidget::~CastBarWidget() {
    model_.SetOnChange(nullptr);
}

void CastBarWidget::RepaintWhatChanged() {
    const look::BarRepaint repaint = look::Follow(shown_, model_, width());
    if (repaint.whole) {
        textLaidOut_ = false;
        update();
    } else if (!repaint.Nothing()) {
        update(QRect(repaint.fromColumn, 0, repaint.toColumn - repaint.fromColumn, height()));
    }
}

void CastBarWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A resized widget is repainted whole.
    shown_.filled = look::FilledColumns(model_, width());
    textLaidOut_ = false;
}

void CastBarWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        textLaidOut_ = false;
    }
}

// Lays the text out as QPainter::drawText(rect(), Qt::AlignCenter, text) does, so the
// pixels are the same as drawing it anew each time: one unwrapped line, centred on its
// advance and on its ascent plus descent.
void CastBarWidget::LayOutText() {
    textLayout_.clearLayout();
    textLayout_.setText(QString::fromStdString(model_.Text()));
    textLayout_.setFont(font());
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    textLayout_.setTextOption(option);
    textLayout_.setCacheEnabled(true);
    textLayout_.beginLayout();
    QTextLine line = textLayout_.createLine();
    if (line.isValid()) {
        line.setLineWidth(kUnboundedLineWidth);
    }
    textLayout_.endLayout();
    textAt_ = line.isValid() ? QPointF((width() - line.horizontalAdvance()) / 2,
                                       (height() - line.ascent() - line.descent()) / 2)
                             : QPointF();
    // A glyph's ink may reach past the line's advance (a side bearing, antialiasing):
    // a margin of the line's height each side holds it, whatever the face.
    const qreal margin = line.isValid() ? line.height() : 0;
    textInk_ = textLayout_.boundingRect()
                   .translated(textAt_)
                   .adjusted(-margin, -margin, margin, margin)
                   .toAlignedRect();
    textLaidOut_ = true;
}

void CastBarWidget::paintEvent(QPaintEvent* event) {
    // Beside the fill the bar has no colour of its own: its window's shows.
    const auto sides = look::BarSides(look::FilledColumns(model_, width()), width(), height(),
                                      ToRgb(palette().window().color()));
    QPainter painter(this);
    for (const look::BarSide& side : sides) {
        painter.fillRect(ToQRect(side.area), ToQColor(side.background));
    }

    if (model_.Text().empty()) {
        return;
    }
    if (!textLaidOut_) {
        LayOutText();
    }
    // Most repaints are a column or two at the fill's edge, often beside the text.
    if (!event->rect().intersects(textInk_)) {
        return;
    }
    // The text is drawn once for each side of the fill's edge, clipped to it, so a
    // letter cut by the edge changes colour where the background under it does.
    for (const look::BarSide& side : sides) {
        painter.setClipRect(ToQRect(side.area));
        painter.setPen(ToQColor(side.text));
        textLayout_.draw(&painter, textAt_);
    }
}

void CastBarWidget::mousePressEvent(QMouseEvent* event) {
    emit pressed(*event);
}
