// SPDX-License-Identifier: MIT
// Writes the program's icon, the cure button's picture, as a PNG of the given size.
// The picture is 42 pixels square: at 48 it is centred with its pixels untouched, and
// smaller sizes are smooth reductions of it. Larger sizes are left to the icon theme,
// which scales the nearest one up no worse than this tool could.
#include "qt/CurePicture.h"

#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>

namespace {

QImage Icon(int size) {
    const QImage picture = CurePictureImage();
    if (size < picture.width()) {
        return picture.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.drawImage((size - picture.width()) / 2, (size - picture.height()) / 2, picture);
    return icon;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SIZE OUTPUT.png\n", argv[0]);
        return 2;
    }
    const int size = std::atoi(argv[1]);
    if (size < 16 || size > 48) {
        std::fprintf(stderr, "%s: size %s is not between 16 and 48\n", argv[0], argv[1]);
        return 2;
    }
    if (!Icon(size).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
