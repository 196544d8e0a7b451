// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

// A font with Cyrillic letters, `pixelHeight` pixels high (the character's height, as
// the classic forms give it), owned by this object. Where the face is missing, the
// system's font mapper picks its usual substitute.
class Font {
public:
    Font(const wchar_t* face, int pixelHeight);
    ~Font();

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    HFONT Handle() const { return font_; }

private:
    HFONT font_;
};
