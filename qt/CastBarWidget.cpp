// SPDX-License-Identifier: MIT
#include "qt/CastBarWidget.h"

#include "qt/Fonts.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

const QColor kFill(Qt::red);
// The inverse of the window's white and of the red fill.
const QColor kTextOverBackground(Qt::black);
const QColor kTextOverFill(Qt::cyan);
// What QPainter::drawText gives a line it is not to wrap.
constexpr qreal kUnboundedLineWidth = 0x01000000;

} // namespace

CastBarWidget::CastBarWidget(trainer::CastBar& model, QWidget* parent)
    : QWidget(parent), model_(model) {
    setFont(FontWithCyrillicFallback(QStringLiteral("Tahoma"), 15));
    // Every pixel is painted here, the window's background beside the fill included, so
    // a repaint of a few columns does not first paint the window under them.
    setAttribute(Qt::WA_OpaquePaintEvent);
    model_.SetOnChange([this] { RepaintWhatChanged(); });
}

CastBarWidget::~CastBarWidget() {
    model_.SetOnChange(nullptr);
}

void CastBarWidget::RepaintWhatChanged() {
    const int fill = FilledWidth();
    if (model_.Text() != shownText_) {
        shownText_ = model_.Text();
        textLaidOut_ = false;
        shownFill_ = fill;
        update();
    } else if (fill != shownFill_) {
        // Left of the edge and right of it nothing changes, the text's halves included.
        const int from = std::min(fill, shownFill_);
        const int columns = std::abs(fill - shownFill_);
        shownFill_ = fill;
        update(QRect(from, 0, columns, height()));
    }
}

void CastBarWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A resized widget is repainted whole.
    shownFill_ = FilledWidth();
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

int CastBarWidget::FilledWidth() const {
    const double span = model_.Max() - model_.Min();
    if (span <= 0) {
        return 0;
    }
    const double share = std::clamp((model_.Position() - model_.Min()) / span, 0.0, 1.0);
    return static_cast<int>(std::lround(share * width()));
}

void CastBarWidget::paintEvent(QPaintEvent* event) {
    const int filled = FilledWidth();
    const QRect fillRect(0, 0, filled, height());
    const QRect restRect(filled, 0, width() - filled, height());
    QPainter painter(this);
    painter.fillRect(fillRect, kFill);
    painter.fillRect(restRect, palette().window());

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
    // The text is drawn twice, each time clipped to one side of the fill's edge, so a
    // letter cut by the edge changes colour where the background under it does.
    painter.setClipRect(fillRect);
    painter.setPen(kTextOverFill);
    textLayout_.draw(&painter, textAt_);
    painter.setClipRect(restRect);
    painter.setPen(kTextOverBackground);
    textLayout_.draw(&painter, textAt_);
}

void CastBarWidget::mousePressEvent(QMouseEvent* event) {
    emit pressed(*event);
}
