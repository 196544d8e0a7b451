// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>

// The cure button's picture (trainer/CurePicture.h), 42 x 42 with a transparent
// background.
QPixmap CurePicture();

// The picture as a disabled button shows it: the same shapes in light greys.
QPixmap GreyedPicture(const QPixmap& picture);
