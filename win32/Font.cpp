// SPDX-License-Identifier: MIT
#include "win32/Font.h"

#include <stdexcept>

Font::Font(const wchar_t* face, int pixelHeight)
    : font_(CreateFontW(-pixelHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, RUSSIAN_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                        DEFAULT_PITCH | FF_SWISS, face)) {
    if (font_ == nullptr) {
        throw std::runtime_error("Не удалось создать шрифт");
    }
}

Font::~Font() {
    DeleteObject(font_);
}
