// SPDX-License-Identifier: MIT
#include "qt/CastBarWidget.h"

#include "qt/Fonts.h"

#include <QMouseEvent>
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

} // namespace

CastBarWidget::CastBarWidget(QWidget* parent) : QWidget(parent) {
    setFont(FontWithCyrillicFallback(QStringLiteral("Tahoma"), 15));
    model_.SetOnChange([this] { RepaintWhatChanged(); });
}

void CastBarWidget::RepaintWhatChanged() {
    const int fill = FilledWidth();
    if (model_.Text() != shownText_) {
        shownText_ = model_.Text();
        update();
    } else if (fill != shownFill_) {
        // Left of the edge and right of it nothing changes, the text's halves included.
        update(std::min(fill, shownFill_), 0, std::abs(fill - shownFill_), height());
    }
    shownFill_ = fill;
}

void CastBarWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A resized widget is repainted whole.
    shownFill_ = FilledWidth();
}

int CastBarWidget::FilledWidth() const {
    const double span = model_.Max() - model_.Min();
    if (span <= 0) {
        return 0;
    }
    const double share = std::clamp((model_.Position() - model_.Min()) / span, 0.0, 1.0);
    return static_cast<int>(std::lround(share * width()));
}

void CastBarWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int filled = FilledWidth();
    const QRect fillRect(0, 0, filled, height());
    const QRect restRect(filled, 0, width() - filled, height());
    painter.fillRect(fillRect, kFill);

    const QString text = QString::fromStdString(model_.Text());
    if (text.isEmpty()) {
        return;
    }
    // The text is drawn twice, each time clipped to one side of the fill's edge, so a
    // letter cut by the edge changes colour where the background under it does.
    painter.setClipRect(fillRect);
    painter.setPen(kTextOverFill);
    painter.drawText(rect(), Qt::AlignCenter, text);
    painter.setClipRect(restRect);
    painter.setPen(kTextOverBackground);
    painter.drawText(rect(), Qt::AlignCenter, text);
}

void CastBarWidget::mousePressEvent(QMouseEvent* event) {
    emit MouseDown(*event);
}
