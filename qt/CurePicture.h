// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPixmap>

// The cure button's picture (trainer/picture/CurePicture.h), 42 x 42 with a transparent
// background.
QPixmap CurePicture();
// The same as an image, which needs no application object (the icon is made from it at
// build time).
QImage CurePictureImage();

// The picture as a disabled button shows it: the same shapes in light greys.
QPixmap GreyedPicture(const QPixmap& picture);
