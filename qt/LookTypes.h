// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/desktop/PixelRect.h"
#include "trainer/look/Rgb.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <string_view>

// The engine's look data in Qt's types.

inline QColor ToQColor(const trainer::look::Rgb& rgb) {
    return {rgb.red, rgb.green, rgb.blue};
}

inline trainer::look::Rgb ToRgb(const QColor& colour) {
    // QColor gives each part as an int from 0 to 255, so the casts lose nothing; the alpha is
    // dropped.
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

inline QString ToQString(std::string_view utf8) {
    // The length goes along because a string_view need not end in a null character.
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline QRect ToQRect(const trainer::PixelRect& rect) {
    return {rect.Left, rect.Top, rect.Width, rect.Height};
}
