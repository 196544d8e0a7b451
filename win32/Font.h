// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <windows.h>

// A font with Cyrillic letters, `pixelHeight` pixels high (the character's height, as
// the classic forms give it), owned by this object. Where the face is missing, the
// system's font mapper picks its usual substitute.
class Font {
public:
    Font(const std::wstring& face, int pixelHeight);
    ~Font();

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    HFONT Handle() const { return font_; }
    // Made anew, as when a window's DPI changes. The old handle is gone once this
    // returns.
    void Remake(const std::wstring& face, int pixelHeight);

private:
    HFONT font_;
};

// The face of the main window's and the history's texts at `dpi`. "MS Sans Serif", the
// classic dialogs' face, is a bitmap face: it is kept only at 96 dpi and only where the
// system really gives it with Cyrillic letters (a Cyrillic Windows). Elsewhere, and at
// every other scaling, its TrueType successor "Microsoft Sans Serif" (which has Cyrillic
// and scales) where the system has it, else the system's message font. What the system
// gives is checked, not what was asked for: the font mapper silently substitutes a
// missing face.
std::wstring DialogFace(UINT dpi);
