// SPDX-License-Identifier: MIT
#include "qt/CurePicture.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kSize = 42;

QPainterPath RoundedBar(qreal x, qreal y, qreal width, qreal height) {
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, width, height), width / 2, width / 2);
    return path;
}

// Palm, four fingers and a thumb, fingers up, drawn over the cross's lower half.
QPainterPath OpenHand() {
    QPainterPath hand;
    hand.addRoundedRect(QRectF(12.5, 21.5, 19, 17), 5, 5);
    hand = hand.united(RoundedBar(12.5, 11.5, 4.5, 14));
    hand = hand.united(RoundedBar(17.5, 8.5, 4.5, 17));
    hand = hand.united(RoundedBar(22.5, 9.5, 4.5, 16));
    hand = hand.united(RoundedBar(27.0, 13.5, 4.5, 13));
    QPainterPath thumb = RoundedBar(0, 0, 5, 13);
    QTransform tilt;
    tilt.translate(12, 25);
    tilt.rotate(-45);
    tilt.translate(-5, -2);
    return hand.united(tilt.map(thumb)).simplified();
}

} // namespace

QPixmap CurePicture() {
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // The button hides the picture's outer two pixels at the left and top, so the
    // shapes keep clear of them.
    QPainterPath cross;
    cross.addRect(QRectF(15.5, 3.5, 12, 36));
    cross.addRect(QRectF(3.5, 15.5, 36, 12));
    cross = cross.simplified();
    painter.setPen(QPen(QColor(0x80, 0x00, 0x00), 1));
    painter.setBrush(QColor(0xe0, 0x10, 0x10));
    painter.drawPath(cross);

    painter.setPen(QPen(QColor(0x6b, 0x3f, 0x1d), 1.2));
    painter.setBrush(QColor(0xf6, 0xcf, 0xa4));
    painter.drawPath(OpenHand());
    painter.end();
    return QPixmap::fromImage(image);
}

QPixmap GreyedPicture(const QPixmap& picture) {
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int grey = 128 + qGray(pixel) / 2;
            image.setPixel(x, y, qRgba(grey, grey, grey, qAlpha(pixel)));
        }
    }
    return QPixmap::fromImage(image);
}
