// SPDX-License-Identifier: MIT
#include "qt/CurePicture.h"

#include "trainer/picture/CurePicture.h"

// Converts the trainer's pixel array into a Qt image and pixmap, and derives the greyed variant
// pixel by pixel from a finished pixmap.
QPixmap CurePicture() {
    return QPixmap::fromImage(CurePictureImage());
}

QImage CurePictureImage() {
    constexpr int size = trainer::kCurePictureSize;
    QImage image(size, size, QImage::Format_ARGB32);
    const trainer::CurePicturePixels& pixels = trainer::CurePicture();
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Pixels lie row by row: with a size of 42, x = 3 and y = 2 give index 87.
            image.setPixel(x, y, pixels[static_cast<std::size_t>(y * size + x)]);
        }
    }
    return image;
}

QPixmap GreyedPicture(const QPixmap& picture) {
    // In this format setPixel takes a colour with alpha, not a palette index.
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, trainer::GreyedPixel(image.pixel(x, y)));
        }
    }
    return QPixmap::fromImage(image);
}
